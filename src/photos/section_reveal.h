#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class QVMessagingManager;
class QVPhotoBookManager;

/// Moves the game on to the next section of the day, then opens the book and drops the new puzzles' clues onto their
/// pages.
class SectionReveal : public Component {
 public:
  Link<QVMessagingManager> messagingManager;
  Link<QVPhotoBookManager> photoBookManager;
  /// The photographs' names, one group for each new spread.
  std::vector<std::vector<std::string>> photosToReveal;
  std::vector<int> storyIndexesToReveal;

  /// The first spread that the section opens.
  int FirstSpread() const;

 protected:
  enum class Section { Morning, Afternoon, Night };

  explicit SectionReveal(Section section) : _section(section) {}
  void Start();

 private:
  void SwitchOver();
  void DoTheAnimation();
  void OpenBook();
  void RevealThesePhotos(const std::vector<std::string>& thesePhotos);
  void BackToGame();

  Section _section;
};

class QVRevealMorningPhotos final : public SectionReveal {
 public:
  QVRevealMorningPhotos() : SectionReveal(Section::Morning) {}
  void StartMorningPhotoReveal() { Start(); }
};

class QVRevealAfternoonPhotos final : public SectionReveal {
 public:
  QVRevealAfternoonPhotos() : SectionReveal(Section::Afternoon) {}
  void StartAfternoonPhotoReveal() { Start(); }
};

class QVRevealNightPhotos final : public SectionReveal {
 public:
  QVRevealNightPhotos() : SectionReveal(Section::Night) {}
  void StartNightPhotoReveal() { Start(); }
};

}  // namespace ondrevo
