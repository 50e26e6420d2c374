/*
 * Checks the string table, the language choice, message boxes and the window-frame check.
 * LoadResString looks an id up in the language set by setLanguage, or, after resetLanguage, in the
 * language userLanguage derives from the default QLocale; Chinese is chosen for China and Taiwan
 * alike, and English for other languages. MsgBox is driven through testing_ui::answerNextModal,
 * which runs code that opens a modal and hands that modal to a second callback, which presses a
 * button by its text. Tests that change the default locale or the language put them back at the
 * end.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>

#include "platform/dialogs.h"
#include "platform/strings.h"
#include "support/ui_helpers.h"

using namespace platform;

TEST(StringTable, EveryIdHasBothLanguages) {
  const int ids[] = {101, 102, 103, 105, 106, 107, 108, 109, 110, 111, 113,
                     128, 132, 133, 134, 136, 137, 138, 139, 143, 144, 152};
  // Every listed id must exist in both languages; 104, absent from the list, returns an empty text
  // further down.
  for (int id : ids) {
    EXPECT_FALSE(LoadResString(id, Language::English).isEmpty()) << id;
    EXPECT_FALSE(LoadResString(id, Language::Chinese).isEmpty()) << id;
  }
  EXPECT_EQ(LoadResString(105, Language::English), "Another new game?");
  EXPECT_EQ(LoadResString(109, Language::English), "Time End ,Game Over!");
  EXPECT_EQ(LoadResString(133, Language::Chinese), QString::fromUtf8("锯齿拼图"));
  // With no language given, the current language is used, and an id outside the table gives an
  // empty string.
  EXPECT_TRUE(LoadResString(104).isEmpty());
}

TEST(StringTable, ChineseOnlyForAChineseLocale) {
  const QLocale saved;
  const struct {
    QLocale::Language language;
    QLocale::Territory territory;
    Language expected;
  } cases[] = {
      {QLocale::Chinese, QLocale::China, Language::Chinese},
      {QLocale::Chinese, QLocale::Taiwan, Language::Chinese},
      {QLocale::English, QLocale::UnitedStates, Language::English},
      {QLocale::German, QLocale::Germany, Language::English},
      {QLocale::Japanese, QLocale::Japan, Language::English},
  };
  for (const auto& c : cases) {
    // userLanguage follows the default QLocale, which QLocale() picks up.
    QLocale::setDefault(QLocale(c.language, c.territory));
    EXPECT_EQ(userLanguage(), c.expected) << QLocale().name().toStdString();
  }
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  EXPECT_EQ(LoadResString(136), QString::fromUtf8("开始"));
  // setLanguage overrides the locale until resetLanguage is called.
  setLanguage(Language::English);
  EXPECT_EQ(LoadResString(136), "Restart");
  resetLanguage();
  QLocale::setDefault(saved);
}

TEST(MessageBoxes, StylesGiveTheirButtonsAndAnswers) {
  const struct {
    int style;
    const char* press;
    int answer;
    QMessageBox::Icon icon;
  } cases[] = {
      {36, "&Yes", msgbox::AnswerYes, QMessageBox::Question},
      {36, "&No", msgbox::AnswerNo, QMessageBox::Question},
      {64, "OK", msgbox::AnswerOk, QMessageBox::Information},
      {16, "OK", msgbox::AnswerOk, QMessageBox::Critical},
  };
  for (const auto& c : cases) {
    int answer = -1;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // answerNextModal returns whether a modal appeared; the first callback stays inside MsgBox
    // until the second one presses a button.
    const bool shown = testing_ui::answerNextModal(
        [&] { answer = MsgBox(nullptr, "Another new game?", c.style, "Question"); },
        [&](QWidget* modal) {
          title = modal->windowTitle();
          if (auto* box = qobject_cast<QMessageBox*>(modal)) icon = box->icon();
          // Buttons are found by their text, including the mnemonic ampersand.
          testing_ui::pressButton(modal, c.press);
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(answer, c.answer) << c.style << " " << c.press;
    EXPECT_EQ(title, "Question");
    EXPECT_EQ(icon, c.icon);
  }
}

TEST(MessageBoxes, StandardButtonsSpeakTheLanguageOfTheStringTable) {
  const auto yesText = [] {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // A fresh box is built on each call, so it takes whatever translation is installed at that
    // moment.
    return box.button(QMessageBox::Yes)->text();
  };
  setLanguage(Language::Chinese);
  // loadStandardTranslations returns true when it installs translations for Chinese and false for
  // English, which leaves the untranslated &Yes.
  EXPECT_TRUE(loadStandardTranslations()) << "the toolkit's translations are installed";
  EXPECT_TRUE(yesText().contains(QString::fromUtf8("是"))) << yesText().toStdString();
  setLanguage(Language::English);
  EXPECT_FALSE(loadStandardTranslations());
  EXPECT_EQ(yesText(), "&Yes");
  resetLanguage();
}

// While a window manager builds a frame, the platform may report its margins
// as if the frame were 1 x 1; placing or sizing a window by those would put it
// far from where it belongs, so only a frame without a negative side counts.
TEST(WindowFrames, AFrameWithANegativeSideIsNotKnownYet) {
  const struct {
    const char* what;
    QMargins margins;
    bool known;
  } cases[] = {
      {"no frame", QMargins(), false},
      {"a title bar and borders", QMargins(1, 24, 1, 1), true},
      {"a title bar only", QMargins(0, 20, 0, 0), true},
      {"the 1 x 1 frame of a 608 x 394 window", QMargins(0, 0, -607, -393), false},
      {"left side negative", QMargins(-1, 24, 1, 1), false},
      {"top side negative", QMargins(1, -24, 1, 1), false},
      {"right side negative", QMargins(1, 24, -1, 1), false},
      {"bottom side negative", QMargins(1, 24, 1, -1), false},
  };
  // All-zero margins also count as unknown, since no frame has been built yet.
  for (const auto& c : cases) EXPECT_EQ(isKnownFrame(c.margins), c.known) << c.what;
}
