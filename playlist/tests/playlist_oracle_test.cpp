// Real-world playlists kept outside the project, read by this suite's rules: keys are
// case-sensitive, a line that does not begin with "#" is a path, and every path without a drive
// or "\\" is relative to the playlist.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "playlist/portable/playlist_format.h"

namespace orvane {
namespace {

constexpr const char* kFolder = "C:\\Lists\\";

bool readSample(const std::string& name, std::string& content) {
  std::ifstream in(std::string(ORVANE_ORACLE_PLAYLISTS) + "/" + name, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  content = text.str();
  return true;
}

struct Expected {
  std::string path;  // after the folder
  std::string title;
  std::uint32_t lengthMs;
};

struct Sample {
  const char* name;
  std::vector<Expected> entries;
};

std::vector<Sample> samples() {
  std::vector<Expected> bassDrive;
  const char* hosts[] = {"shouthostdirect16.streams.bassdrive.com:8200",
                         "shouthostdirect17.streams.bassdrive.com:8200",
                         "spike.streams.bassdrive.com:80",
                         "amsterdam1.serverhostingcenter.streams.bassdrive.com:8000",
                         "arces.net.streams.bassdrive.com:8000",
                         "aol.streams.bassdrive.com:8008",
                         "iku.streams.bassdrive.com:8000",
                         "blank-tv.de.streams.bassdrive.com:8000",
                         "aol.streams.bassdrive.com:8012",
                         "shouthostdirect80-1.streams.bassdrive.com:80",
                         "beezle.streams.bassdrive.com:8765",
                         "us-tx1.streams.bassdrive.com:9000"};
  for (int i = 0; i < 12; ++i)
    bassDrive.push_back({std::string("http://") + hosts[i],
                         "(#" + std::to_string(i + 1) + ") Bassdrive - Worldwide Drum and Bass Radio", 0});
  const std::string money =
      "http://media.ArtistServer.com/tracks/23985/21898/1/1/5e302b19727b666f5825/0/"
      "O_G_Money_-_Girl_Gotta_girlfriend_Feat_O_G_Money,_Snoop_Dogg";
  const std::string indentedInfo = "\t\t#EXTINF:-1,O G Money - Girl Gotta girlfriend Feat. O G Money, Snoop Dogg";
  return {
      // "Length1=-1" on every entry: only entry 1 takes it, and -1 is no length.
      {"BassDrive.pls", bassDrive},
      {"emptyplaylist.pls", {}},
      // Lower-case keys are not keys here.
      {"missing-items.pls", {}},
      // An indented "#EXTINF" does not begin with "#", so it is a path line of its own.
      {"O_G_Money_Snoop_Dogg.m3u",
       {{indentedInfo, "\t\t#EXTINF:-1,O G Money - Girl Gotta girlfriend Feat", 0}, {money + ".mp3", money, 0}}},
      {"live-streaming.m3u", {{"http://media.example.com/entire.ts", "http://media.example.com/entire", 5220000}}},
      {"radioclasica.mp3.m3u",
       {{"http://195.10.10.207/rtve/radioclasica.mp3?GKID=8b5081ecad8d11e2973900163e914f68", "Flumotion Stream", 0}}},
      {"radios-freebox.m3u",
       {{"rtsp://mafreebox.freebox.fr/fbxtv_pub/stream?namespace=1&service=100004", "10001 - Europe 1", 0}}},
      {"relative.m3u", {{"3gpp-file.mp4", "3gpp-file", 0}}},
      {"separator.m3u",
       {{"http://www.icradio.com/media-icrfs2/226313.mp3",
         "Music Tech Sessions (Friday 22 January 2010 20:00 - 00:00)", 0}}},
  };
}

TEST(PlaylistOracle, RealWorldSamplesReadByTheseRules) {
  std::string probe;
  if (!readSample("relative.m3u", probe)) GTEST_SKIP() << "samples not found at " << ORVANE_ORACLE_PLAYLISTS;
  for (const Sample& sample : samples()) {
    std::string content;
    ASSERT_TRUE(readSample(sample.name, content)) << sample.name;
    const std::string playlist = std::string(kFolder) + sample.name;
    const auto entries = readPlaylist(content, playlist);
    ASSERT_EQ(entries.size(), sample.entries.size()) << sample.name;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].pathText(), kFolder + sample.entries[i].path) << sample.name << " #" << i + 1;
      EXPECT_EQ(entries[i].titleText(), sample.entries[i].title) << sample.name << " #" << i + 1;
      EXPECT_EQ(entries[i].lengthMs, sample.entries[i].lengthMs) << sample.name << " #" << i + 1;
      // The queue's look-up finds the same paths.
      EXPECT_EQ(playlistEntryPath(content, playlist, i + 1), entries[i].pathText()) << sample.name;
    }
    // Written back and read again, nothing changes.
    const auto again = readPlaylist(writePlaylist(entries, playlist), playlist);
    ASSERT_EQ(again.size(), entries.size()) << sample.name;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(again[i].pathText(), entries[i].pathText()) << sample.name;
      EXPECT_EQ(again[i].titleText(), entries[i].titleText()) << sample.name;
    }
  }
}

}  // namespace
}  // namespace orvane
