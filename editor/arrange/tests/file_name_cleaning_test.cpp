#include "editor/arrange/portable/file_name_cleaning.h"

#include <gtest/gtest.h>

namespace orvane::arrange {
namespace {

struct NameCase {
  const char* in;
  const char* out;
  const char* shows;
};

const NameCase kNames[] = {
    {"Tallow Bay", "Tallow Bay", "an ordinary name is kept"},
    {"..", "", "parent folder"},
    {".", "", "this folder"},
    {"...  . ", "", "nothing but dots and blanks"},
    {"R.E.M.", "R.E.M", "trailing dot, which Windows would drop"},
    {"Lanterns   ", "Lanterns", "trailing blanks"},
    {"  Lanterns", "Lanterns", "leading blanks"},
    {".hidden", ".hidden", "a leading dot is a legal name"},
    {"CON", "CON_", "device name"},
    {"nul.txt", "nul_.txt", "device name with an extension"},
    {"Con .mp3", "Con_ .mp3", "device name with blanks before the extension"},
    {"com1", "com1_", "COM port"},
    {"LPT9.mp3", "LPT9_.mp3", "printer port"},
    {"COM\xB9", "COM\xB9_", "superscript digit port"},
    {"CONCERT", "CONCERT", "a longer word is no device"},
    {"COM10", "COM10", "only one digit makes a port"},
    {"AC/DC", "AC-DC", "a slash would start a folder"},
    {"a\\b", "a-b", "a backslash would start a folder"},
    {"What?: *", "What\xBF; -", "forbidden characters get the suite's substitutes"},
    {"tab\there", "tab_here", "control characters"},
};

TEST(FileNameCleaning, CleanNameTable) {
  for (const NameCase& c : kNames) {
    EXPECT_EQ(cleanName(c.in), c.out) << c.shows;
    // Cleaning twice changes nothing more.
    EXPECT_EQ(cleanName(cleanName(c.in)), cleanName(c.in)) << c.shows;
  }
}

TEST(FileNameCleaning, ReservedDeviceNames) {
  for (const char* name : {"CON", "prn", "Aux", "NUL", "COM0", "LPT1", "conin$", "CONOUT$", "nul.tar.gz", "AUX  "})
    EXPECT_TRUE(isReservedDeviceName(name)) << name;
  for (const char* name : {"CONS", "NULL", "COM", "LPT", "xCON", "COMA", "", "CON_"})
    EXPECT_FALSE(isReservedDeviceName(name)) << name;
}

struct CutCase {
  const char* in;
  std::size_t max;
  const char* suffix;
  const char* out;
  const char* shows;
};

const CutCase kCuts[] = {
    {"Lanterns", 20, "", "Lanterns", "fits already"},
    {"Lanterns", 4, "", "Lant", "cut at the cap"},
    {"Tallow Bay", 7, "", "Tallow", "a cut that uncovers a blank loses it"},
    {"a. b", 2, "", "a", "a cut that uncovers a dot loses it"},
    {"CONCERT", 3, "", "CO", "a cut that uncovers a device name is cut further"},
    {"Lanterns", 7, ".mp3", "Lan.mp3", "the extension is kept whole"},
    {"CONCERT", 7, ".mp3", "CO.mp3", "device word before a kept extension"},
    {"", 10, ".mp3", "_.mp3", "nothing before the extension"},
    {"   ", 10, "", "_", "nothing at all"},
    {"...x", 2, "", "_", "every prefix that fits is dots"},
    {"Lanterns", 4, ".mp3", "", "no room for the extension"},
};

TEST(FileNameCleaning, CutNameTable) {
  for (const CutCase& c : kCuts) {
    std::string cut = cutName(c.in, c.max, c.suffix);
    EXPECT_EQ(cut, c.out) << c.shows;
    EXPECT_LE(cut.size(), c.max) << c.shows;
  }
}

}  // namespace
}  // namespace orvane::arrange
