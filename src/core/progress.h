#pragma once

namespace ondrevo {

/// The game manager's share of a saved game.
struct GameProgress {
  bool isDayTime = false;
  int numberOfInvitesFound = 0;
  bool hasPowerBoxYellowKey = false;
  bool hasPowerBoxGreenKey = false;
  bool powerBoxYellowOpened = false;
  bool powerBoxGreenOpened = false;
  /// Locked until the first puzzle's tutorials free them.
  bool canRotateCamera = false;
  bool canRotateFloor = false;
  bool haveMovedCamera = false;
  bool haveMovedFloor = false;
  /// The section of the day; at most one is set.
  bool gameSectionIntro = false;
  bool gameSectionMorning = false;
  bool gameSectionAfternoon = false;
  bool gameSectionNight = false;
};

/// The stories manager's share: which of the nine puzzles are finished.
struct FinishedPuzzles {
  bool jimFinished = false;
  bool leroyDennisFinished = false;
  bool julieKimFinished = false;
  bool johnFatherFinished = false;
  bool carrieFinished = false;
  bool jackFinished = false;
  bool mayFinished = false;
  bool tomJessFinished = false;
  bool veraFinished = false;
};

}  // namespace ondrevo
