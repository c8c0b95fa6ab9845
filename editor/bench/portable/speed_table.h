#pragma once
// The figures of one side of the Editor speed run, as "figure <key> <milliseconds>" lines that the
// other side reads back, and the table that sets them beside each other.
#include <string>
#include <string_view>
#include <vector>

namespace orvane::bench {

struct SpeedFigure {
  std::string key;
  double ms = 0;
};

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);

std::string figureLine(const SpeedFigure& figure);
// Reads every well-formed figure line; other lines are ignored.
std::vector<SpeedFigure> parseFigures(std::string_view text);

// One row of the table: the Windows figure, the native figure doing the same core work, the
// Windows figure of its floor in the same run (the least the same path could cost), the target.
struct SpeedAction {
  const char* key;
  const char* action;
  const char* nativeKey;
  const char* baselineKey;
  double targetMs;  // 0: a part of another figure, with no target
};
const std::vector<SpeedAction>& speedActions();

// The table of every action with a Windows figure: action, Wine, native, ratio, the floor beside
// it, target and whether the Wine figure meets it ("OVER" when not). A missing figure shows as "-".
std::string speedTable(const std::vector<SpeedFigure>& wine, const std::vector<SpeedFigure>& native);

}  // namespace orvane::bench
