#include "foundation/standard_paths.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>

#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "testing/test_support.h"

namespace orvane::paths {
namespace {

std::string user() {
  PathBuffer name;
  userName(name);
  return name;
}

TEST(InstallFolder, FromSettingsAddsBackslashAndCachesOnlyNonEmpty) {
  testing::CleanSettings clean;
  PathBuffer folder;
  installFolder(folder, true);
  EXPECT_STREQ(folder, "");  // no "InstalledTo": empty, and nothing kept
  settings::writeText("D:\\Suite", "InstalledTo");
  installFolder(folder, true);
  EXPECT_STREQ(folder, "D:\\Suite\\");
  settings::writeText("E:\\Other\\", "InstalledTo");
  installFolder(folder, true);
  EXPECT_STREQ(folder, "D:\\Suite\\") << "the first non-empty answer is kept for the process";
  installFolder(folder, false);
  EXPECT_STREQ(folder, "D:\\Suite\\") << "both ways share the one cache";
}

TEST(InstallFolder, FromTheProgramsOwnLocation) {
  struct Case {
    const char* module;
    const char* folder;
  } cases[] = {
      {"C:\\Apps\\Orvane\\Editor.exe", "C:\\Apps\\Orvane\\"},
      {"\"C:\\Apps\\Orvane\\Editor.exe", "C:\\Apps\\Orvane\\"},
      {"C:\\work\\Source Code\\bin\\Editor.exe", "c:\\Program files\\Kelmora\\Orvane\\"},
      {"C:\\WORK\\SOURCE CODE\\Editor.exe", "c:\\Program files\\Kelmora\\Orvane\\"},
      {"c:\\work\\source code\\Editor.exe", "c:\\Program files\\Kelmora\\Orvane\\"},
      {"", "c:\\Program files\\Kelmora\\Orvane\\"},
  };
  for (const Case& c : cases) {
    PathBuffer folder;
    installFolderFromModulePath(folder, c.module);
    EXPECT_STREQ(folder, c.folder) << c.module;
  }
}

TEST(StandardPaths, UserFilesAndFoldersHangOffTheInstallFolder) {
  testing::CleanSettings clean("C:\\Orvane\\");
  const std::string base = "C:\\Orvane\\" + user();
  struct Case {
    void (*build)(PathBuffer&, bool);
    std::string expected;
  } cases[] = {
      {userBase, base},
      {collectionFile, base + ".mcc"},
      {genreFile, base + ".mcg"},
      {selectivePlayFile, base + ".dps"},
      {selectivePlayCache, base + ".dpc"},
      {previouslyPlayedFile, base + ".Previously Played"},
      {queueFile, base + ".Enqued"},
      {priorityQueueFile, base + ".PriorityEnqued"},
      {playerPlaylistFile, base + ".Playlist.m3u"},
      {addToEditorFile, base + ".AddToEditor"},
      {multiplayerFolder, "C:\\Orvane\\Multiplayer\\"},
      {codecPluginFolder, "C:\\Orvane\\Multiplayer\\Input\\"},
      {soundOutputFolder, "C:\\Orvane\\SoundOutputs\\"},
      {visualOutputFolder, "C:\\Orvane\\Visual Outputs\\"},
      {dspFolder, "C:\\Orvane\\DSPEffects\\"},
      {dspsInUseFile, "C:\\Orvane\\DSPEffects\\UsingDSPs.bin"},
      {skinsFolder, "C:\\Orvane\\Skins\\"},
      {albumsFolder, "C:\\Orvane\\Albums\\" + user() + "\\"},
      {albumsFile, "C:\\Orvane\\Albums\\" + user() + "\\Albums.bin"},
      {albumAddToEditorFile, "C:\\Orvane\\Albums\\" + user() + "\\Album.AddToEditor"},
  };
  for (const Case& c : cases) {
    PathBuffer path;
    c.build(path, true);
    EXPECT_EQ(std::string(path), c.expected);
  }
}

TEST(StandardPaths, ActiveCollectionAndItsGenreFile) {
  testing::CleanSettings clean("C:\\Orvane\\");
  PathBuffer path;
  activeCollection(path);
  EXPECT_EQ(std::string(path), "C:\\Orvane\\" + user() + ".mcc");
  setActiveCollection("D:\\Lists\\party.mcc");
  activeCollection(path);
  EXPECT_STREQ(path, "D:\\Lists\\party.mcc");
  activeGenreFile(path);
  EXPECT_STREQ(path, "D:\\Lists\\party.mcg");
}

TEST(StandardPaths, TooLongAPathIsCutNotOverrun) {
  testing::CleanSettings clean(std::string("C:\\") + std::string(255, 'a'));
  PathBuffer path;
  path[kPathChars - 1] = 'x';
  collectionFile(path);
  EXPECT_EQ(path[kPathChars - 1], '\0');
  EXPECT_EQ(std::strlen(path), kPathChars - 1);
}

TEST(SkinFile, ChosenSkinFileOrTheDefaultSkins) {
  testing::TempFolder install;
  testing::CleanSettings clean(install.path());
  ::CreateDirectoryA(install.file("Skins").c_str(), nullptr);
  ::CreateDirectoryA(install.file("Skins\\Dusk").c_str(), nullptr);
  ::CreateDirectoryA(install.file("Skins\\Dusk\\PreviouslyPlayed").c_str(), nullptr);
  ASSERT_TRUE(testing::writeFileBytes(install.file("Skins\\Dusk\\PreviouslyPlayed\\Colors.txt"), "1\r\n", 3));

  PathBuffer path;
  skinFile(path, "PreviouslyPlayed\\Colors.txt");
  EXPECT_EQ(std::string(path), install.file("Skins\\Default\\PreviouslyPlayed\\Colors.txt")) << "no skin chosen";

  settings::writeText("Dusk", "[SetActive]", HKEY_CURRENT_USER, settings::kSkinKey);
  skinFile(path, "PreviouslyPlayed\\Colors.txt");
  EXPECT_EQ(std::string(path), install.file("Skins\\Dusk\\PreviouslyPlayed\\Colors.txt"));
  skinFile(path, "PreviouslyPlayed\\backdrop.jpg");
  EXPECT_EQ(std::string(path), install.file("Skins\\Default\\PreviouslyPlayed\\backdrop.jpg"))
      << "a file the chosen skin lacks comes from Default";
}

}  // namespace
}  // namespace orvane::paths
