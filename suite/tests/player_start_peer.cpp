// A second program that asks for the player as the suite's programs do. Its exit code is its
// answer: 1 when ensurePlayerRunning succeeded, 0 when it did not.
#include "suite/player_link.h"

int main() { return orvane::ensurePlayerRunning() ? 1 : 0; }
