#pragma once
// The random choice of the next track from the collection: among the active tracks when
// selective play is in force, a candidate accepted with probability 1/(10 - p) for its
// preference p clamped to 1..9, a previously played track refused, at most 50 draws.
// When all 50 draws fail, random play still goes on wherever a track can play: an unplayed
// candidate is chosen with the same weights, and when every candidate was played the one
// played longest ago comes next. A small collection thus keeps playing once its every track is
// in the history, and a large one whose few unplayed tracks the draws missed plays one of them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/portable/track_record.h"

namespace orvane {

// A uniform random number below bound; bound is at least 1.
using RandomBelow = std::function<std::uint32_t(std::uint32_t bound)>;
RandomBelow defaultRandomBelow();

inline constexpr int kRandomPickDraws = 50;

// Accepts with probability 1/(10 - p), p being the preference clamped to 1..9.
bool acceptByPreference(std::uint8_t preference, const RandomBelow& random);

// Where the candidates come from: the collection file and its active-track list.
class CandidateSource {
 public:
  virtual ~CandidateSource() = default;
  virtual std::uint32_t trackCount() = 0;
  // 0 when selective play is not in force (the active-track list is empty or missing).
  virtual std::uint32_t activeCount() = 0;
  virtual bool activeIndex(std::uint32_t position, std::uint32_t& index) = 0;
  virtual bool track(std::uint32_t index, TrackRecord& out) = 0;
};

// The collection file's and active-track list's bytes held in memory.
class MemoryCandidates : public CandidateSource {
 public:
  MemoryCandidates(std::string_view collection, std::string_view activeList)
      : collection_(collection), activeList_(activeList) {}
  std::uint32_t trackCount() override;
  std::uint32_t activeCount() override;
  bool activeIndex(std::uint32_t position, std::uint32_t& index) override;
  bool track(std::uint32_t index, TrackRecord& out) override;

 private:
  std::string_view collection_;
  std::string_view activeList_;
};

// The paths of the ".Previously Played" file (newest first), compared without regard to case.
class PlayedPaths {
 public:
  static constexpr std::size_t kNotPlayed = static_cast<std::size_t>(-1);

  PlayedPaths() = default;
  explicit PlayedPaths(const std::vector<TrackRecord>& records);
  // Adds a path played before every path added so far.
  void add(std::string_view path);
  bool contains(std::string_view path) const;
  // How many plays of other tracks came after its latest play (0 = the newest); kNotPlayed.
  std::size_t playsSince(std::string_view path) const;

 private:
  std::unordered_map<std::string, std::size_t> upper_;
  std::size_t added_ = 0;
};

// Hides the candidates whose paths are refused (tracks that would not start this time), so a
// pick never returns one of them, not even as the track played longest ago.
class RefusingCandidates : public CandidateSource {
 public:
  RefusingCandidates(CandidateSource& inner, const PlayedPaths& refused) : inner_(inner), refused_(refused) {}
  std::uint32_t trackCount() override { return inner_.trackCount(); }
  std::uint32_t activeCount() override { return inner_.activeCount(); }
  bool activeIndex(std::uint32_t position, std::uint32_t& index) override {
    return inner_.activeIndex(position, index);
  }
  bool track(std::uint32_t index, TrackRecord& out) override;

 private:
  CandidateSource& inner_;
  const PlayedPaths& refused_;
};

// Fills out with the accepted candidate; false, leaving out alone, when no draw was accepted.
bool pickRandomTrack(CandidateSource& candidates, const PlayedPaths& played, const RandomBelow& random,
                     TrackRecord& out);

}  // namespace orvane
