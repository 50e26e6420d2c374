#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>
#include <random>

#include "shell/game_settings.h"
#include "shell/modmain.h"
#include "support/app_folder.h"
#include "support/scripted_random.h"

using namespace Modmain;

namespace {

const std::string kLogicDefault = "G0,BF0132768,D1,M1,L0,K1,S1,";
const std::string kJigsawDefault = "G1,BE0132768,D0,R0,M0,S1,P0,";

QString q(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

class SettingsFile : public AppFolderTest {
 protected:
  QString path() const { return dir.filePath("fav.dll"); }
  void write(const std::string& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
  }
  std::string read() const {
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
  }
  // Everything in the folder, so a left-over temporary file shows.
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
};

}  // namespace

// ---- Reader ----

TEST_F(SettingsFile, MissingFileGivesTheDefaultLinesWithoutDrawing) {
  platform::ScriptedRandom script({0.99});
  EXPECT_EQ(Getset(0), q(kLogicDefault));
  EXPECT_EQ(Getset(1), q(kJigsawDefault));
  EXPECT_EQ(Getset(-5), q(kJigsawDefault));
  EXPECT_EQ(script.log(), "");
}

TEST_F(SettingsFile, StoredLineComesBackWithRedrawnDigits) {
  struct Case {
    int game;
    std::string stored;
    std::vector<double> draws;
    std::string expected;
    std::string log;
  };
  const Case cases[] = {
      // The jigsaw draws the cut mode first (2 r), then the level (3 r).
      {1, "G1,BE0132768,D0,R1,M1,S0,P5,", {0.4, 0.9}, "G1,BE0132768,D2,R1,M0,S0,P5,", "rr"},
      {1, "G1,BE0132768,D0,R1,M1,S0,P5,", {0.6, 0.0}, "G1,BE0132768,D0,R1,M1,S0,P5,", "rr"},
      {0, "G0,BF0132768,D1,M1,L0,K1,S1,", {0.999}, "G0,BF0132768,D7,M1,L0,K1,S1,", "r"},
      {0, "G0,BF0132768,D1,M1,L0,K1,S1,", {0.0}, "G0,BF0132768,D0,M1,L0,K1,S1,", "r"},
      // Only the first digit of a two-digit value is replaced.
      {0, "G0,BF0132768,D12,M1,", {0.5}, "G0,BF0132768,D42,M1,", "r"},
      // No "M": the digit takes the place of the tag's G.
      {1, "G1,BE0132768,D1,R0,S1,P0,", {0.7, 0.4}, "11,BE0132768,D1,R0,S1,P0,", "rr"},
      // The letter last in the line: the digit is appended.
      {0, "G0,S1,D", {0.3}, "G0,S1,D2", "r"},
      // The first "D" wins wherever it stands.
      {0, "G0,BD01,D5,", {0.5}, "G0,BD41,D5,", "r"},
  };
  for (const Case& c : cases) {
    write("X\r\n" + c.stored + "\r\n");
    platform::ScriptedRandom script(c.draws);
    EXPECT_EQ(Getset(c.game), q(c.expected)) << c.stored;
    EXPECT_EQ(script.log(), c.log) << c.stored;
    EXPECT_EQ(read(), "X\r\n" + c.stored + "\r\n") << "the reader never writes";
  }
}

TEST_F(SettingsFile, ReaderTakesTheFirstLineWithTheExactTag) {
  platform::ScriptedRandom script({0.0});
  write("g1,BE0132768,D2,M1,\r\nG0,first,D5,\r\nG0,second,D6,\r\nG2,x\r\n");
  EXPECT_EQ(Getset(0), "G0,first,D0,");
  EXPECT_EQ(Getset(1), q(kJigsawDefault)) << "g1 is no jigsaw line";
  // Line endings written by other editors still separate lines.
  write("Z\nG1,D2,M1,P3\rG0,D4");
  EXPECT_EQ(Getset(1), "G1,D0,M0,P3");
  EXPECT_EQ(Getset(0), "G0,D0");
}

TEST_F(SettingsFile, UnreadableFileGivesTheDefault) {
  // root reads any file whatever its mode, so a directory stands for a settings
  // file that exists but cannot be read.
  ASSERT_TRUE(QDir(dir.path()).mkdir("fav.dll"));
  platform::ScriptedRandom script({0.5});
  EXPECT_EQ(Getset(0), q(kLogicDefault));
  EXPECT_EQ(Getset(1), q(kJigsawDefault));
}

TEST(SettingsKeys, KeysReadAsNumbersOrText) {
  const std::string jigsaw = kJigsawDefault;
  struct Case {
    std::string line;
    char key;
    int value;
  };
  const Case cases[] = {
      {jigsaw, 'S', 1},
      {jigsaw, 'P', 0},
      {jigsaw, 'K', 0},  // absent: the value text is the whole line, which starts with G
      // Halves go to the even neighbour.
      {"G0,M0.4,", 'M', 0},
      {"G0,M0.5,", 'M', 0},
      {"G0,M0.6,", 'M', 1},
      {"G0,M1.5,", 'M', 2},
      {"G0,D2.5,", 'D', 2},
      {"G0,D3.5,", 'D', 4},
      {"G0,M-0.5,", 'M', 0},
      {"G0,D 1 2,", 'D', 12},
      {"G0,D-3,", 'D', -3},
      {"G0,D,", 'D', 0},
      {"G0,D12,", 'D', 12},
      {"G0,BF0132768,", 'F', 132768},  // the letters of the code are found as well
      {"G1,D99999999999999999999,", 'D', std::numeric_limits<int>::max()},
      {"G1,D-99999999999999999999,", 'D', std::numeric_limits<int>::min()},
      {"G1,D" + std::string(400, '9') + ",", 'D', std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settings::keyNumber(c.line, c.key), c.value) << c.line;
  }
}

TEST(SettingsKeys, AGamesViewReadsEveryKeyOnceAsReadAndAsAWholeNumber) {
  const shell::GameSettings logic = shell::GameSettings::read("G0,BF0532768,D2.5,M0.5,L0.6,K-1,S1.5,");
  EXPECT_EQ(logic.line, "G0,BF0532768,D2.5,M0.5,L0.6,K-1,S1.5,");
  EXPECT_EQ(logic.background, "F0532768");
  EXPECT_EQ(logic.colour, 32768);
  EXPECT_EQ(logic.D.read, 2.5);
  EXPECT_EQ(logic.D.whole, 2);
  EXPECT_EQ(logic.M.read, 0.5);
  EXPECT_EQ(logic.M.whole, 0);
  EXPECT_EQ(logic.L.read, 0.6);
  EXPECT_EQ(logic.L.whole, 1);
  EXPECT_EQ(logic.K.whole, -1);
  EXPECT_EQ(logic.S.whole, 2);
  EXPECT_TRUE(logic.soundOn());
  EXPECT_EQ(logic.soundCaption(), "Close Sound");
  // Absent keys read 0; the first occurrence of a letter wins wherever it stands.
  EXPECT_EQ(logic.R.whole, 0);
  const shell::GameSettings jigsaw = shell::GameSettings::read("G1,BE05255,D0,R1,M1,S0.4,P11,");
  EXPECT_EQ(jigsaw.background, "E05255");
  EXPECT_EQ(jigsaw.colour, 255);
  EXPECT_EQ(jigsaw.R.whole, 1);
  EXPECT_EQ(jigsaw.M.whole, 1);
  EXPECT_EQ(jigsaw.P.whole, 11);
  EXPECT_FALSE(jigsaw.soundOn());
  EXPECT_EQ(jigsaw.soundCaption(), "Open Sound");
  // The background code: up to its comma, the whole rest of the line without one,
  // the line itself without a B; its colour from the fourth character on.
  const struct {
    const char* line;
    const char* code;
    int colour;
  } codes[] = {
      {"G1,D0,BE05", "E05", 0},
      {"G1,D0,", "G1", 0},
      {"G1,BE0,D0,", "E0", 0},
      {"G1,BE0199999999999999,", "E0199999999999999", std::numeric_limits<int>::max()},
  };
  for (const auto& c : codes) {
    const shell::GameSettings s = shell::GameSettings::read(c.line);
    EXPECT_EQ(s.background, c.code) << c.line;
    EXPECT_EQ(s.colour, c.colour) << c.line;
  }
}

// ---- Writers ----

TEST_F(SettingsFile, SoundToggleRewritesTheGameLineAndKeepsTheRest) {
  write("G1,BE0132768,D2,R0,M1,S1,P0,\r\n\r\nG0,BF0132768,D1,M1,L0,K1,S1,\r\nnote S1\r\n\r\n");
  auto line = WriteSoundToggle(0, q(kLogicDefault));
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, "G0,BF0132768,D1,M1,L0,K1,S0,");
  EXPECT_EQ(read(),
            "G1,BE0132768,D2,R0,M1,S1,P0,\r\nG0,BF0132768,D1,M1,L0,K1,S0,\r\nnote S1\r\n\r\n");
  line = WriteSoundToggle(0, *line);
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, "G0,BF0132768,D1,M1,L0,K1,S1,");
  EXPECT_EQ(read(),
            "G1,BE0132768,D2,R0,M1,S1,P0,\r\nG0,BF0132768,D1,M1,L0,K1,S1,\r\nnote S1\r\n\r\n");
  EXPECT_EQ(entries(), QStringList{"fav.dll"}) << "no temporary file is left behind";
}

TEST_F(SettingsFile, SoundToggleCases) {
  struct Case {
    const char* what;
    std::string current;
    std::string file;
    std::optional<std::string> line;
    std::string after;
  };
  const Case cases[] = {
      {"file says S0 while the game says S1", "G1,S1,", "G1,D1,S0,\r\n", "G1,D1,S0,",
       "G1,D1,S0,\r\n\r\n"},
      {"S2 is never toggled", "G1,S2,", "G1,S2,\r\n", "G1,S2,", "G1,S2,\r\n\r\n"},
      {"two lines edited in turn by the current value", "G1,S1,", "G1,a,S1,\r\nG1,b,S1,\r\n",
       "G1,b,S1,", "G1,a,S0,\r\nG1,b,S1,\r\n\r\n"},
      {"every occurrence", "G0,S0,", "G0,S0,XS0,\r\n", "G0,S1,XS1,", "G0,S1,XS1,\r\n\r\n"},
      {"no line of the game: none added", "G1,S1,", "G0,S1,\r\nother\r\n", std::nullopt,
       "G0,S1,\r\nother\r\n\r\n"},
      {"a last line without its ending", "G1,S0,", "x\r\nG1,S0,", "G1,S1,", "x\r\nG1,S1,\r\n\r\n"},
      {"an empty file", "G1,S1,", "", std::nullopt, "\r\n"},
      {"huge values", "G1,S99999999999999999999,", "G1,S99999999999999999999,S1,\r\n",
       "G1,S99999999999999999999,S0,", "G1,S99999999999999999999,S0,\r\n\r\n"},
  };
  for (const Case& c : cases) {
    write(c.file);
    const int game = c.current[1] - '0';
    const auto line = WriteSoundToggle(game, q(c.current));
    EXPECT_EQ(line.has_value(), c.line.has_value()) << c.what;
    if (line && c.line) {
      EXPECT_EQ(*line, q(*c.line)) << c.what;
    }
    EXPECT_EQ(read(), c.after) << c.what;
  }
}

TEST_F(SettingsFile, BackgroundChangeReplacesTheCodeInEveryLineOfTheGame) {
  write("G1,BE0132768,D1,R0,M0,S1,P3,\r\nG0,BE0132768,D1,\r\nG1,x,BE0132768,BE0132768,\r\n");
  const auto line = WriteBackground(1, "G1,BE0132768,D0,R0,M1,S1,P3,", "E05255");
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, "G1,x,BE05255,BE05255,");
  EXPECT_EQ(read(),
            "G1,BE05255,D1,R0,M0,S1,P3,\r\nG0,BE0132768,D1,\r\nG1,x,BE05255,BE05255,\r\n\r\n");
  // A code the stored line does not hold changes nothing but the layout of the file.
  write("G0,BF0100,S1,\r\n\r\n");
  const auto logic = WriteBackground(0, q(kLogicDefault), "F05255");
  ASSERT_TRUE(logic);
  EXPECT_EQ(*logic, "G0,BF0100,S1,");
  EXPECT_EQ(read(), "G0,BF0100,S1,\r\n\r\n");
}

TEST_F(SettingsFile, MissingFileBecomesOneEmptyLine) {
  EXPECT_FALSE(WriteSoundToggle(1, q(kJigsawDefault)));
  EXPECT_EQ(read(), "\r\n");
  EXPECT_FALSE(WriteBackground(0, q(kLogicDefault), "F05255"));
  EXPECT_EQ(read(), "\r\n");
  EXPECT_EQ(Getset(0), q(kLogicDefault));
}

TEST_F(SettingsFile, ExistingFileThatCannotBeReadIsLeftAlone) {
  // A directory named fav.dll exists but cannot be read as a file (mode bits would
  // not stop root). Neither writer may replace it or leave anything beside it.
  ASSERT_TRUE(QDir(dir.path()).mkdir("fav.dll"));
  EXPECT_FALSE(WriteSoundToggle(1, q(kJigsawDefault)));
  EXPECT_FALSE(WriteBackground(1, q(kJigsawDefault), "E05255"));
  EXPECT_TRUE(QFileInfo(path()).isDir());
  EXPECT_EQ(entries(), QStringList{"fav.dll"});
}

TEST_F(SettingsFile, AHugeFileIsNeitherReadNorRewritten) {
  // A valid jigsaw line, but the file is far larger than any settings file.
  const std::string huge = "G1,BE0755,D0,R1,M0,S0,P3,\r\n" + std::string(std::size_t(MaxSettingsFileBytes), 'x');
  write(huge);
  EXPECT_EQ(Getset(1), q(kJigsawDefault));
  EXPECT_FALSE(WriteSoundToggle(1, q(kJigsawDefault)));
  EXPECT_FALSE(WriteBackground(1, q(kJigsawDefault), "E05255"));
  EXPECT_EQ(read(), huge);
  EXPECT_EQ(entries(), QStringList{"fav.dll"});

  // At the bound itself the file is still the game's.
  const std::string line = "G1,BE0755,D0,R1,M0,S0,P3,\r\n";
  write(line + std::string(std::size_t(MaxSettingsFileBytes) - line.size(), 'x'));
  platform::ScriptedRandom script({0.0});
  EXPECT_EQ(Getset(1), q("G1,BE0755,D0,R1,M0,S0,P3,"));
}

TEST_F(SettingsFile, NoRewriteMakesAFileTheReaderRefuses) {
  // LF endings become CR LF: this file grows by one byte a line, plus the last
  // empty line. The tail sets the result at the bound or one byte past it.
  const std::string gameLine = "G1,BE0755,D0,R1,M0,S1,P3,";
  const std::size_t lines = 20000;
  const std::size_t fixed = gameLine.size() + 2 + 3 * lines + 2 + 2;
  for (const bool fits : {true, false}) {
    SCOPED_TRACE(fits);
    const std::size_t tail = std::size_t(MaxSettingsFileBytes) - fixed + (fits ? 0 : 1);
    std::string file = gameLine + "\n";
    for (std::size_t i = 0; i < lines; ++i) file += "#\n";
    file += std::string(tail, 'x') + "\n";
    ASSERT_LE(file.size(), std::size_t(MaxSettingsFileBytes));
    write(file);
    const auto line = WriteSoundToggle(1, q(gameLine));
    // The game's copy follows the switch either way.
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, q("G1,BE0755,D0,R1,M0,S0,P3,"));
    if (fits) {
      EXPECT_EQ(read().size(), std::size_t(MaxSettingsFileBytes));
      EXPECT_TRUE(read().starts_with("G1,BE0755,D0,R1,M0,S0,P3,\r\n#\r\n"));
    } else {
      EXPECT_EQ(read(), file);
    }
    EXPECT_EQ(entries(), QStringList{"fav.dll"});
    platform::ScriptedRandom script({0.0});
    EXPECT_EQ(Getset(1), q(fits ? "G1,BE0755,D0,R1,M0,S0,P3," : "G1,BE0755,D0,R1,M0,S1,P3,"));
  }
}

TEST_F(SettingsFile, BytesOfEveryLineSurviveARewrite) {
  const std::string other = std::string("caf\xE9 \t\xFF end  ") + '\0' + "x";
  write(other + "\r\nG1,BE0\xE9,D0,M0,S1,N\xA0,\r\n");
  platform::ScriptedRandom script({0.0});
  // The game's copy holds the stored bytes, and they find the stored line again.
  const QString current = Getset(1);
  EXPECT_EQ(current, q("G1,BE0\xE9,D0,M0,S1,N\xA0,"));
  const auto line = WriteSoundToggle(1, current);
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, q("G1,BE0\xE9,D0,M0,S0,N\xA0,"));
  EXPECT_EQ(read(), other + "\r\nG1,BE0\xE9,D0,M0,S0,N\xA0,\r\n\r\n");
  ASSERT_TRUE(WriteBackground(1, *line, "E05255"));
  EXPECT_EQ(read(), other + "\r\nG1,BE05255,D0,M0,S0,N\xA0,\r\n\r\n");
}

// ---- Garbled files ----

TEST_F(SettingsFile, GarbledFilesNeverBreakTheReaderOrLoseLines) {
  std::mt19937 rng(20240611);
  const std::string pieces[] = {"G0", "G1", "g1", "D", "M", "S1", "S0", "B", "E01", ",",
                                "\r\n", "\r", "\n", "99999999999999999999", "-", ".", " "};
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  platform::ScriptedRandom script({0.25, 0.999, 0.0, 0.5});
  for (int round = 0; round < 3000; ++round) {
    std::string content;
    const int parts = pick(24);
    for (int i = 0; i < parts; ++i) {
      if (pick(4) == 0) {
        content += char(rng() & 0xFF);
      } else {
        content += pieces[pick(int(std::size(pieces)))];
      }
    }
    write(content);
    for (int game : {0, 1}) {
      const std::string tag = settings::gameTag(game).data();
      const std::string line = Getset(game).toLatin1().toStdString();
      const auto stored = settings::findGameLine(content, game);
      if (!stored) {
        ASSERT_EQ(line, std::string(settings::defaultLine(game)));
        continue;
      }
      // The redraw replaces or appends one character per drawn key; the tag's
      // G gives way only to a digit, its game digit never.
      ASSERT_GE(line.size(), stored->size());
      ASSERT_LE(line.size(), stored->size() + 2);
      ASSERT_TRUE(line[0] == 'G' || (line[0] >= '0' && line[0] <= '9')) << content;
      ASSERT_EQ(line[1], tag[1]) << content;
      int changed = 0;
      for (std::size_t i = 0; i < stored->size(); ++i) changed += line[i] != (*stored)[i];
      ASSERT_LE(changed, 2) << content;
    }

    // A rewrite keeps every non-empty line, in order, changing only the game's.
    const auto rewrite = settings::rewriteContent(content, 1, kJigsawDefault,
                                                  settings::soundToggleEdit);
    std::vector<std::string_view> before;
    for (auto l : settings::splitLines(content))
      if (!l.empty()) before.push_back(l);
    const std::string& out = rewrite.content;
    ASSERT_GE(out.size(), 2u);
    ASSERT_EQ(out.substr(out.size() - 2), "\r\n");
    const auto after = settings::splitLines(std::string_view(out).substr(0, out.size() - 2));
    ASSERT_EQ(after.size(), before.size()) << content;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (before[i].substr(0, 2) != "G1") {
        ASSERT_EQ(after[i], before[i]);
      }
    }
  }
}
