/*
 * Turns a written score, along with the files it includes, into parts, passages and lines whose
 * times are in bars. Each line of text becomes a queue of words; the first word chooses the
 * statement, and its reader takes words off the front until none are left. Parts and phrases are
 * found by name, so they have to be defined before a line uses them. The current phrase, note
 * length and transposition carry over between statements and into included files, so order
 * matters.
 */
#include "music/score.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "wave.h"

namespace ondrevo {
namespace {

constexpr int kOctave = 12;

template <class T>
using Named = std::map<std::string, T>;

const Named<double> kDynamics{{"ppp", 30}, {"pp", 39}, {"p", 48}, {"mp", 58}, {"mf", 69}, {"f", 82}};
// Passage::slowing for each word. Zero also switches off the chance in timing and velocity when
// the passage is performed.
const Named<double> kPaces{{"strictly", 0}, {"easily", 0.08}, {"freely", 0.22}, {"slowing", 0.5}};
const Named<int> kLetters{{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};
const Named<int Part::*> kSettings{{"bank", &Part::bank}, {"program", &Part::program}, {"volume", &Part::volume},
                                   {"pan", &Part::pan},   {"reverb", &Part::reverb},   {"vibrato", &Part::vibrato}};

/// Reads a score one statement, which is one line, at a time.
class ScoreReader {
 public:
  Score score;

  void ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) Fail(path.string() + " cannot be read");
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      _place = path.string() + ":" + std::to_string(++number);
      std::istringstream words(line.substr(0, line.find('%')));
      for (std::string word; words >> word;) _words.push_back(word);
      // Handled here because the included name is relative to the folder of the file being read.
      if (Accept("include")) {
        ReadFile(path.parent_path() / Next());
      } else if (!_words.empty()) {
        ReadStatement();
      }
      Check(_words.empty(), "too many words");
    }
  }

 private:
  void Check(bool holds, const std::string& fault) const {
    if (!holds) Fail(_place + ": " + fault);
  }

  std::string Next() {
    Check(!_words.empty(), "the line ends too soon");
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
  }

  // Takes the word only if it matches, so callers can try one keyword after another.
  bool Accept(const std::string& word) {
    const bool found = !_words.empty() && _words.front() == word;
    if (found) _words.pop_front();
    return found;
  }

  double Number(const std::string& word) const {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use. Only the string's closing zero there
    // shows that the whole word was read, so "4x" fails.
    Check(error == std::errc() && *end == '\0', "'" + word + "' is not a number");
    return value;
  }

  double Quantity(const std::string& unit) {
    const double value = Number(Next());
    Check(value > 0 && Accept(unit), "expected a number of " + unit);
    return value;
  }

  template <class T>
  const T& Find(const Named<T>& table, const std::string& name) const {
    Check(table.contains(name), "'" + name + "' is unknown");
    return table.at(name);
  }

  void ReadStatement() {
    if (Accept("part")) return ReadPart();
    if (Accept("passage")) return ReadPassage();
    if (Accept("|")) return ReadBars();
    if (Accept("phrase")) {
      // Elements of a map stay where they are, so the pointer survives the phrases added later.
      // Reusing a name starts it empty again, but lines already read keep their own copies.
      _phrase = &(_phrases[Next()] = {});
      _barLength = 0;
      ReadBars();
    } else if (Accept("transpose")) {
      _transposition = int(Number(Next()));
    } else if (Accept("lasts")) {
      score.lasts = Quantity("s");
    } else if (Accept("effect")) {
      score.peakLoudness = Number(Next());
    } else {
      // No keyword matched, so the first word is still in the queue and has to name a part.
      ReadLine();
    }
  }

  void ReadPart() {
    // The count before the part is added is the index it will get, which is what Line::part
    // stores.
    _parts[Next()] = score.parts.size();
    Part& part = score.parts.emplace_back();
    part.sustains = Accept("sustains");
    while (!_words.empty()) {
      const auto setting = Find(kSettings, Next());
      part.*setting = int(Number(Next()));
    }
  }

  void ReadPassage() {
    score.passages.push_back(
        {.bars = int(Quantity("bars")), .seconds = Quantity("s"), .slowing = Find(kPaces, Next())});
  }

  void ReadLine() {
    Line line{.part = Find(_parts, Next()), .phrase = Find(_phrases, Next()), .transposition = _transposition};
    if (Accept("over")) line.harmony = Find(_phrases, Next());
    while (Accept("up")) line.transposition += kOctave;
    while (Accept("down")) line.transposition -= kOctave;
    // Asks for at least one dynamic, since DynamicAt relies on there being a last one.
    do {
      line.dynamics.push_back(Find(kDynamics, Next()));
    } while (!_words.empty());

    Check(!score.passages.empty() && !line.phrase.empty(), "a line needs a passage and some notes");
    // A figure repeats, so it is the harmony that has to fill the passage. Comparing exactly works
    // because ReadBar ends every bar on a whole number.
    const Phrase& whole = line.harmony.empty() ? line.phrase : line.harmony;
    Check(whole.back().end == score.passages.back().bars, "the line is not as long as its passage");
    score.passages.back().lines.push_back(std::move(line));
  }

  void ReadBars() {
    Check(_phrase != nullptr, "notes need a phrase");
    while (!_words.empty()) ReadBar();
  }

  // Note lengths may be in any unit, as dividing by their sum turns them into bars. As a phrase's
  // second bar, "C4:2 D4:1 E4" adds up to 4: its notes start at 1, 1.5 and 1.75, and the last ends
  // at 2.
  void ReadBar() {
    Phrase bar;
    double length = 0;
    while (!_words.empty() && !Accept("|")) {
      const std::string word = Next();
      const size_t colon = word.find(':');
      // A length holds for the notes after it, across bar lines and into the next phrase, until
      // another is given.
      if (colon != std::string::npos) _noteLength = Number(word.substr(colon + 1));
      bar.push_back({length, length + _noteLength, Keys(word.substr(0, colon))});
      length += _noteLength;
    }
    if (_barLength == 0) _barLength = length;
    Check(length > 0 && length == _barLength, "a bar is not as long as the phrase's first");
    const double before = _phrase->empty() ? 0 : _phrase->back().end;
    for (Chord& chord : bar) {
      _phrase->push_back({before + chord.start / length, before + chord.end / length, std::move(chord.keys)});
    }
  }

  // A rest has no keys but still takes up its time in the bar.
  std::vector<int> Keys(const std::string& chord) const {
    std::vector<int> keys;
    std::istringstream notes(chord == "r" ? "" : chord);
    for (std::string note; std::getline(notes, note, '+');) keys.push_back(Key(note));
    return keys;
  }

  // C4 is 12 * (4 + 1) + 0 = 60, and Bb3 is 12 * (3 + 1) + 11 - 1 = 58. A single character is read
  // as a plain number, which is how a figure names a voice.
  int Key(const std::string& note) const {
    if (note.size() < 2) return int(Number(note));
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int octave = int(Number(note.substr(accidental == 0 ? 1 : 2)));
    return kOctave * (octave + 1) + Find(kLetters, note.substr(0, 1)) + accidental;
  }

  std::string _place;
  std::deque<std::string> _words;
  Named<size_t> _parts;
  Named<Phrase> _phrases;
  Phrase* _phrase = nullptr;
  double _barLength = 0;
  double _noteLength = 1;
  int _transposition = 0;
};

}  // namespace

Score ReadScore(const std::string& path) {
  ScoreReader reader;
  reader.ReadFile(path);
  // A member is not moved implicitly on return; without std::move the whole score would be copied.
  return std::move(reader.score);
}

}  // namespace ondrevo
