#pragma once
// Kept only while work begun before the move lands; includes name testing/test_support.h.
#include "testing/test_support.h"
