#include "editor/app/portable/command_line.h"

#include <gtest/gtest.h>

#include "foundation/portable/track_record.h"

namespace orvane {
namespace {

TEST(EditorCommandLine, Modes) {
  struct Case { const char* line; EditorMode mode; const char* path; } cases[] = {
      {"", EditorMode::kNormal, ""},
      {"<selective>", EditorMode::kSelectiveOnly, ""},
      {"<edittag>C:\\Music\\a b.mp3", EditorMode::kTagEdit, "C:\\Music\\a b.mp3"},
      {"<selective> <edittag>C:\\x.mp3", EditorMode::kTagEdit, "C:\\x.mp3"},  // tag editing wins
      {"<edittag>C:\\x.mp3 <selective>", EditorMode::kTagEdit, "C:\\x.mp3 <selective>"},
      {"<edittag>", EditorMode::kTagEdit, ""},
      // a shell quoted the marker and the path together, or the path alone
      {"\"<edittag>C:\\Music\\a b.mp3\"", EditorMode::kTagEdit, "C:\\Music\\a b.mp3"},
      {"<edittag>\"C:\\Music\\a b.mp3\" ", EditorMode::kTagEdit, "C:\\Music\\a b.mp3"},
      {"\"<edittag>\"", EditorMode::kTagEdit, ""},
  };
  for (const auto& c : cases) {
    const EditorStart start = parseEditorCommandLine(c.line);
    EXPECT_EQ(start.mode, c.mode) << c.line;
    EXPECT_EQ(start.tagEditPath, c.path) << c.line;
  }
}

TEST(EditorCommandLine, LongPathIsCutToThePathWidth) {
  const EditorStart start = parseEditorCommandLine("<edittag>" + std::string(400, 'x'));
  EXPECT_EQ(start.tagEditPath.size(), kPathChars - 1);
  EXPECT_TRUE(start.tagEditPathTooLong) << "a cut path names another file";
  EXPECT_FALSE(parseEditorCommandLine("<edittag>" + std::string(kPathChars - 1, 'x')).tagEditPathTooLong);
}

}  // namespace
}  // namespace orvane
