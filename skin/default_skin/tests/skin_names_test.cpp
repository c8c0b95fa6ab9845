// Every skin file that the suite's windows ask for must be in the Default skin, since a file
// missing from the chosen skin is looked up there. Two sources of names: the names the windows
// are described with (a fixed table here), and the string literals of the window code itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "skin/default_skin/generator/portable/skin_catalogue.h"
#include "skin/default_skin/tests/skin_folder.h"

namespace orvane::skingen {
namespace {

using testing::checkedInSkins;
using testing::findSkinFile;

std::filesystem::path defaultSkin() { return checkedInSkins() / "Default"; }

// Every skin file named for the Editor, Menu, Playlist and Histview windows.
const char* const kNamedByTheWindows[] = {
    "Editor\\AddMusic.bmp",
    "Editor\\AddMusicMenu.bmp",
    "Editor\\AmpButton.bmp",
    "Editor\\Collection.bmp",
    "Editor\\Colors.txt",
    "Editor\\FileExcluded.bmp",
    "Editor\\FileMissing.bmp",
    "Editor\\FindNext.bmp",
    "Editor\\FindSelection.bmp",
    "Editor\\MenuButton.bmp",
    "Editor\\Mute.bmp",
    "Editor\\NEW.bmp",
    "Editor\\PlayCntrlPause.bmp",
    "Editor\\PlayCntrlPaused.bmp",
    "Editor\\PlayCntrlPlay.bmp",
    "Editor\\PlayCntrlPlaying.bmp",
    "Editor\\PlayCntrlPrev.bmp",
    "Editor\\PlayCntrlRandPlay.bmp",
    "Editor\\PlayCntrlRandom.bmp",
    "Editor\\PlayCntrlSelective.bmp",
    "Editor\\PlayCntrlSkip.bmp",
    "Editor\\PlayCntrlStopped.bmp",
    "Editor\\PlayPosBack.bmp",
    "Editor\\Playlist.bmp",
    "Editor\\PrefPointer.bmp",
    "Editor\\Preferrence.bmp",
    "Editor\\PreferrenceOff.bmp",
    "Editor\\QuickFind.bmp",
    "Editor\\Selected-Tracks.bmp",
    "Editor\\SpecialState1.bmp",
    "Editor\\SpecialState4.bmp",
    "Editor\\Un-Locked.bmp",
    "Editor\\VolBoostAuto.bmp",
    "Editor\\VolBoostBar.bmp",
    "Editor\\VolBoostNoAuto.bmp",
    "Editor\\VolBoostPointer.bmp",
    "Editor\\backdrop.jpg",
    "Editor\\playposslider.bmp",
    "Editor\\volume.bmp",
    "Editor\\volumeback.bmp",
    "Menu\\AmpConfigure.bmp",
    "Menu\\AmpMultiplayer.bmp",
    "Menu\\AmpPower.bmp",
    "Menu\\AmpVolumeMute.bmp",
    "Menu\\DownArrow.bmp",
    "Menu\\Eq10BandSlider-AboveZero.bmp",
    "Menu\\Eq10BandSlider-BelowZero.bmp",
    "Menu\\Eq10BandSlider.bmp",
    "Menu\\EqLoad.bmp",
    "Menu\\EqOn.bmp",
    "Menu\\EqReset.bmp",
    "Menu\\EqSave.bmp",
    "Menu\\ListChecked.bmp",
    "Menu\\ListNoCheck.bmp",
    "Menu\\PlugInDSPConfig.bmp",
    "Menu\\PlugInVisConfig.bmp",
    "Menu\\PlugInVisHideAll.bmp",
    "Menu\\SkinSwitchTo.bmp",
    "Menu\\UpArrow.bmp",
    "Menu\\smlAmp.bmp",
    "Menu\\smlAmpMask.bmp",
    "Menu\\smlCredit.bmp",
    "Menu\\smlCreditMask.bmp",
    "Menu\\smlEq.bmp",
    "Menu\\smlEqMask.bmp",
    "Menu\\smlMultiplayer.bmp",
    "Menu\\smlMultiplayerMask.bmp",
    "Menu\\smlMyMC.bmp",
    "Menu\\smlMyMCMask.bmp",
    "Menu\\smlPlugIn.bmp",
    "Menu\\smlPlugInMask.bmp",
    "Menu\\smlPowerOff.bmp",
    "Menu\\smlPowerOffMask.bmp",
    "Menu\\smlSkin.bmp",
    "Menu\\smlSkinMask.bmp",
    "Playlist\\AddTracks.bmp",
    "Playlist\\Close.bmp",
    "Playlist\\Colors.txt",
    "Playlist\\DownArrow.bmp",
    "Playlist\\Enque.bmp",
    "Playlist\\Load.bmp",
    "Playlist\\MoveDown.bmp",
    "Playlist\\MoveUp.bmp",
    "Playlist\\New.bmp",
    "Playlist\\Play.bmp",
    "Playlist\\Save.bmp",
    "Playlist\\UpArrow.bmp",
    "Playlist\\backdrop.jpg",
    "Playlist\\rgn.bin",
    "PreviouslyPlayed\\Close.bmp",
    "PreviouslyPlayed\\Colors.txt",
    "PreviouslyPlayed\\DownArrow.bmp",
    "PreviouslyPlayed\\PrevMostArrow.bmp",
    "PreviouslyPlayed\\UpArrow.bmp",
    "PreviouslyPlayed\\backdrop.jpg",
    "PreviouslyPlayed\\histview.bmp",
    "PreviouslyPlayed\\mostplayed.bmp",
    "PreviouslyPlayed\\newest.bmp",
    "PreviouslyPlayed\\rgn.bin",
    "menu\\AmpColors.txt",
    "menu\\AmpSelectorAlbumplayer.bmp",
    "menu\\AmpSelectorAux.bmp",
    "menu\\AmpSelectorMultiplayer.bmp",
    "menu\\AmpSelectorRadio.bmp",
    "menu\\AmpSlider.bmp",
    "menu\\Ampvolume.bmp",
    "menu\\Colors.txt",
    "menu\\EqColors.txt",
    "menu\\Eqrgn.bin",
    "menu\\LEDOff.bmp",
    "menu\\LedOn.bmp",
    "menu\\MenuAmp.jpg",
    "menu\\MenuAmprgn.bin",
    "menu\\MenuEq-10band.jpg",
    "menu\\MenuMulti.jpg",
    "menu\\MenuMultirgn.bin",
    "menu\\MenuPlugInrgn.bin",
    "menu\\MenuPlugIns.jpg",
    "menu\\MenuSkinrgn.bin",
    "menu\\MenuSkins.jpg",
    "menu\\MultiCheckBox.bmp",
    "menu\\MultiColors.txt",
    "menu\\MultiEditor.bmp",
    "menu\\MultiEject.bmp",
    "menu\\MultiGapless.bmp",
    "menu\\MultiPosition.bmp",
    "menu\\MultiRandom.bmp",
    "menu\\Multipause.bmp",
    "menu\\Multiplay.bmp",
    "menu\\Multiprev.bmp",
    "menu\\Multiskip.bmp",
    "menu\\PlugInColors.txt",
    "menu\\SkinColors.txt",
    "menu\\menu-arrow-mask.bmp",
    "menu\\menu-arrow.bmp",
    "Editor\\SpecialState2.bmp",
    "Editor\\SpecialState3.bmp",
};

// Those of them that are bitmap buttons, which also need their "-m", "-d" and "-mask" images.
const char* const kNamedButtons[] = {
    "Editor\\Selected-Tracks.bmp", "Editor\\Collection.bmp", "Editor\\FindNext.bmp", "Editor\\FindSelection.bmp",
    "Editor\\AddMusic.bmp", "Editor\\AddMusicMenu.bmp", "Editor\\QuickFind.bmp", "Editor\\PlayCntrlPrev.bmp",
    "Editor\\PlayCntrlPause.bmp", "Editor\\PlayCntrlPlay.bmp", "Editor\\PlayCntrlSkip.bmp",
    "Editor\\PlayCntrlRandPlay.bmp", "Editor\\PlayCntrlSelective.bmp", "Editor\\Mute.bmp", "Editor\\AmpButton.bmp",
    "Editor\\MenuButton.bmp", "Editor\\Playlist.bmp", "Editor\\Un-Locked.bmp", "Menu\\AmpPower.bmp",
    "Menu\\AmpVolumeMute.bmp", "Menu\\AmpMultiplayer.bmp", "Menu\\AmpConfigure.bmp", "Menu\\UpArrow.bmp",
    "Menu\\DownArrow.bmp", "menu\\MultiRandom.bmp", "menu\\MultiEject.bmp", "menu\\MultiEditor.bmp",
    "menu\\Multiprev.bmp", "menu\\Multipause.bmp", "menu\\Multiplay.bmp", "menu\\Multiskip.bmp",
    "menu\\MultiCheckBox.bmp", "menu\\MultiGapless.bmp", "Menu\\EqOn.bmp", "Menu\\EqSave.bmp", "Menu\\EqLoad.bmp",
    "Menu\\EqReset.bmp", "Menu\\PlugInVisHideAll.bmp", "Menu\\PlugInVisConfig.bmp", "Menu\\PlugInDSPConfig.bmp",
    "Menu\\SkinSwitchTo.bmp", "Playlist\\Close.bmp", "Playlist\\AddTracks.bmp", "Playlist\\MoveUp.bmp",
    "Playlist\\MoveDown.bmp", "Playlist\\Save.bmp", "Playlist\\Load.bmp", "Playlist\\New.bmp", "Playlist\\Enque.bmp",
    "Playlist\\Play.bmp", "Playlist\\UpArrow.bmp", "Playlist\\DownArrow.bmp", "PreviouslyPlayed\\Close.bmp",
    "PreviouslyPlayed\\UpArrow.bmp", "PreviouslyPlayed\\DownArrow.bmp", "PreviouslyPlayed\\PrevMostArrow.bmp",
};

void expectButtonFiles(const std::string& name, const std::string& where) {
  for (const std::string& file : buttonFileNames(name)) {
    EXPECT_TRUE(findSkinFile(defaultSkin(), file)) << file << " (button " << name << ", " << where << ")";
  }
}

TEST(NamedSkinFiles, AreAllInTheDefaultSkinAndTheCatalogue) {
  for (const char* name : kNamedByTheWindows) {
    EXPECT_TRUE(findSkinFile(defaultSkin(), name)) << name;
    const bool catalogued = findEntry(name) || std::any_of(catalogue().begin(), catalogue().end(), [&](const auto& e) {
                              return sameSkinName(e.mask, name);
                            });
    EXPECT_TRUE(catalogued) << name;
  }
}

TEST(NamedSkinFiles, ButtonsHaveHoverPressedAndMaskImages) {
  for (const char* name : kNamedButtons) {
    const CatalogueEntry* e = findEntry(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->kind, FileKind::Button) << name;
    expectButtonFiles(name, "named button");
  }
}

TEST(NamedSkinFiles, RegionsAndColourFilesOfEveryBackdrop) {
  for (const char* name : {"menu\\MenuAmprgn.bin", "menu\\MenuMultirgn.bin", "menu\\Eqrgn.bin", "menu\\MenuPlugInrgn.bin",
                           "menu\\MenuSkinrgn.bin", "Playlist\\rgn.bin", "PreviouslyPlayed\\rgn.bin"}) {
    const CatalogueEntry* e = findEntry(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->kind, FileKind::Region) << name;
  }
}

// ---- Names in the window code.

struct CodeName {
  std::string name;
  std::string file;
  bool button = false;
};

std::string unescape(const std::string& literal) {
  std::string out;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] == '\\' && i + 1 < literal.size()) ++i;
    out += literal[i];
  }
  return out;
}

// String literals that look like skin file names: a program's skin folder, one file name, and an
// extension of a picture, region or colour file. A literal inside a statement that makes a
// button, or assigned to a button's image field, counts as a button's image.
std::vector<CodeName> skinNamesIn(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  static const std::regex literal(R"re("((?:Editor|menu|Playlist|PreviouslyPlayed)\\\\[^"\\]+\.(?:bmp|jpg|bin|txt))")re",
                                  std::regex::icase);
  std::vector<CodeName> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
    CodeName found{unescape((*it)[1].str()), file.string(), false};
    const std::size_t at = std::size_t(it->position());
    const std::size_t from = text.find_last_of(";{}", at);
    const std::size_t to = text.find_first_of(";", at);
    const std::string statement = text.substr(from == std::string::npos ? 0 : from, to - (from == std::string::npos ? 0 : from));
    static const std::regex buttonImage(R"(\.\s*image\s*=)");
    found.button = statement.find("addButton") != std::string::npos || statement.find("ButtonBar") != std::string::npos ||
                   std::regex_search(statement, buttonImage);
    names.push_back(found);
  }
  return names;
}

std::vector<CodeName> skinNamesInTheWindowCode() {
  std::vector<CodeName> all;
  const std::filesystem::path root(ORVANE_SOURCE_ROOT);
  for (const char* folder : {"skin", "editor", "menu", "playlist", "histview"}) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      const auto& path = it->path();
      const std::string leaf = path.filename().string();
      // The generator's own table is checked separately; tests and fuzz seeds name made-up files on purpose.
      if (it->is_directory() && (leaf == "default_skin" || leaf == "tests" || leaf == "fuzz" || leaf == "testdata")) {
        it.disable_recursion_pending();
        continue;
      }
      const std::string ext = path.extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".rc" && ext != ".inc") continue;
      for (CodeName& n : skinNamesIn(path)) all.push_back(std::move(n));
    }
  }
  return all;
}

TEST(SkinFilesInTheCode, AreAllInTheDefaultSkin) {
  for (const CodeName& n : skinNamesInTheWindowCode()) {
    if (n.name.find('%') != std::string::npos) {
      // A numbered family such as "SpecialState%d": at least its first members must exist.
      bool any = false;
      for (char digit = '0'; digit <= '9'; ++digit) {
        std::string member = n.name;
        member.replace(member.find('%'), 2, 1, digit);
        any = any || findSkinFile(defaultSkin(), member).has_value();
      }
      EXPECT_TRUE(any) << n.name << " in " << n.file;
      continue;
    }
    EXPECT_TRUE(findSkinFile(defaultSkin(), n.name)) << n.name << " in " << n.file;
    const CatalogueEntry* e = findEntry(n.name);
    if (n.button || (e && e->kind == FileKind::Button)) expectButtonFiles(n.name, n.file);
  }
}

TEST(SkinFilesInTheCode, ScannerFindsNamesAndButtons) {
  const std::filesystem::path probe =
      std::filesystem::temp_directory_path() /
      ("orvane_skin_scan_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".cpp");
  {
    std::ofstream out(probe);
    out << "bar.addButton(382, 10, \"Playlist\\\\Close.bmp\", onClose);\n"
           "loadPicture(skinFile(\"PreviouslyPlayed\\\\backdrop.jpg\"));\n"
           "const char* kNotASkinFile = \"Editor\\\\Sub\\\\deeper.bmp\";\n"
           "const char* kText = \"Playlist\";\n"
           "ButtonArgs up;\n  up.image = \"Playlist\\\\UpArrow.bmp\";\n";
  }
  const auto names = skinNamesIn(probe);
  std::filesystem::remove(probe);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].name, "Playlist\\Close.bmp");
  EXPECT_TRUE(names[0].button);
  EXPECT_EQ(names[1].name, "PreviouslyPlayed\\backdrop.jpg");
  EXPECT_FALSE(names[1].button);
  EXPECT_EQ(names[2].name, "Playlist\\UpArrow.bmp");
  EXPECT_TRUE(names[2].button) << "assigned to a button's image field";
}

}  // namespace
}  // namespace orvane::skingen
