// Previews and floating toolbars against a stand-in game window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "fake_game_window.h"
#include "platform/form_instance.h"
#include "platform/strings.h"
#include "shell/frm_eyes_preview.h"
#include "shell/frm_jigsawtool.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"
#include "shell/game_links.h"
#include "shell/modmain.h"
#include "support/ui_helpers.h"

using platform::FormInstance;

namespace {

class SideWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setLanguage(platform::Language::English);
    Modmain::setJigsawGame(&jigsaw);
    Modmain::setLogicGame(&logic);
    Modmain::blnPreviewOpen = false;
    Modmain::blnToolOpen = false;
  }
  void TearDown() override {
    FormInstance<Frm_LogicPreview>::unload();
    FormInstance<Frm_EyesPreview>::unload();
    FormInstance<Frm_tool>::unload();
    FormInstance<Frm_jigsawtool>::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Modmain::setJigsawGame(nullptr);
    Modmain::setLogicGame(nullptr);
    platform::resetLanguage();
  }

  template <typename T>
  static T& showForm() {
    T& form = FormInstance<T>::get();
    form.show();
    QCoreApplication::processEvents();
    return form;
  }

  // Outer geometry in twips, as the game windows place them.
  static QRect twips(const QWidget& w) {
    const QRect r = w.frameGeometry();
    return QRect(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
  }

  FakeGameWindow jigsaw;
  FakeGameWindow logic;
};

TEST_F(SideWindowTest, PreviewTakesThePictureProportionsAndTheGameCorner) {
  struct Case {
    int w, h;
  };
  for (const Case& c : {Case{800, 600}, Case{450, 600}, Case{600, 450}}) {
    logic.setPicture(c.w, c.h);
    jigsaw.setPicture(c.w, c.h);
    auto& lp = showForm<Frm_LogicPreview>();
    auto& ep = showForm<Frm_EyesPreview>();
    for (PreviewWindow* p : {static_cast<PreviewWindow*>(&lp), static_cast<PreviewWindow*>(&ep)}) {
      // The client height stays; the client area takes the picture's proportions,
      // whatever frame the platform puts around it.
      EXPECT_EQ(p->height(), 124);
      EXPECT_EQ(p->width(), c.w * p->height() / c.h) << c.w << "x" << c.h;
      EXPECT_TRUE(p->isVisible());
      EXPECT_EQ(p->windowTitle(), "Preview");
      EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
      EXPECT_EQ(p->Image1()->geometry(), p->rect());
    }
    // Bottom-right corner on the game's (1500 + 15000, 1500 + 9000), the logic one 100 twips higher.
    const QRect e = twips(ep);
    EXPECT_NEAR(e.x() + e.width(), 16500, 15);
    EXPECT_NEAR(e.y() + e.height(), 10500, 15);
    const QRect l = twips(lp);
    EXPECT_NEAR(l.x() + l.width(), 16500, 15);
    EXPECT_NEAR(l.y() + l.height(), 10400, 15);
    EXPECT_TRUE(Modmain::blnPreviewOpen);
    lp.close();
    ep.close();
  }
  EXPECT_FALSE(Modmain::blnPreviewOpen);
}

TEST_F(SideWindowTest, LoadformRefreshesWidthAndPictureButNotPlace) {
  logic.setPicture(800, 600);
  auto& preview = showForm<Frm_LogicPreview>();
  const QPoint place = preview.pos();
  logic.setPicture(450, 600);
  const int widthBefore = preview.width();
  preview.Loadform();
  EXPECT_EQ(preview.width(), 450 * preview.height() / 600);
  EXPECT_LT(preview.width(), widthBefore);
  EXPECT_EQ(preview.height(), 124);
  EXPECT_EQ(preview.pos(), place);
  EXPECT_EQ(preview.Image1()->pixmap().size(), QSize(450, 600));

  // The user stretches the preview: the picture fills the new client area.
  preview.resize(300, 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(preview.Image1()->geometry(), QRect(0, 0, 300, 200));
}

TEST_F(SideWindowTest, PreviewWithoutPictureKeepsItsWidthAndStaysHidden) {
  auto& preview = showForm<Frm_EyesPreview>();  // the game has no picture yet
  EXPECT_FALSE(preview.isVisible());
  EXPECT_EQ(preview.size(), QSize(182, 124));
  EXPECT_TRUE(Modmain::blnPreviewOpen);
  preview.Form_Activate();
  EXPECT_FALSE(preview.isVisible());

  // The jigsaw puts its picture into Image1 itself; then the preview shows.
  jigsaw.setPicture(600, 450);
  preview.Image1()->setPixmap(jigsaw.picture);
  preview.show();
  EXPECT_TRUE(preview.isVisible());
  EXPECT_EQ(preview.size(), QSize(182, 124));  // only Loadform changes the width

  preview.close();
  EXPECT_FALSE(Modmain::blnPreviewOpen);
  EXPECT_FALSE(FormInstance<Frm_EyesPreview>::loaded());
}

// A window manager may activate a preview it has just seen hidden: an activation
// only ever hides an empty preview, it never shows one.
TEST_F(SideWindowTest, AnActivationHidesAnEmptyPreviewAndShowsNone) {
  jigsaw.setPicture(600, 450);
  logic.setPicture(600, 450);
  const struct {
    const char* what;
    bool shown;
    bool picture;
    bool shownAfter;
  } cases[] = {
      {"hidden, with a picture", false, true, false},
      {"shown, with a picture", true, true, true},
      {"shown, its picture gone", true, false, false},
  };
  for (const auto& c : cases) {
    auto& lp = showForm<Frm_LogicPreview>();
    auto& ep = showForm<Frm_EyesPreview>();
    ep.Image1()->setPixmap(jigsaw.picture);  // the jigsaw hands its picture over itself
    ep.show();
    for (PreviewWindow* p : {static_cast<PreviewWindow*>(&lp), static_cast<PreviewWindow*>(&ep)}) {
      ASSERT_TRUE(p->isVisible()) << c.what;
      if (!c.shown) p->hide();
      if (!c.picture) p->Image1()->setPixmap(QPixmap());
      QEvent activate(QEvent::WindowActivate);
      QCoreApplication::sendEvent(p, &activate);
      QCoreApplication::processEvents();
      EXPECT_EQ(p->isVisible(), c.shownAfter) << c.what;
      EXPECT_TRUE(Modmain::blnPreviewOpen) << c.what;
    }
    lp.close();
    ep.close();
  }
}

TEST_F(SideWindowTest, ToolbarsSitBesideTheirGamesWithTheirLabels) {
  logic.sound = "Open Sound";
  auto& tool = showForm<Frm_tool>();
  auto& jtool = showForm<Frm_jigsawtool>();
  EXPECT_TRUE(Modmain::blnToolOpen);

  EXPECT_EQ(tool.size(), QSize(89, 185));
  EXPECT_EQ(jtool.size(), QSize(89, 186));
  // Logic: at the game's left edge, 1500 twips below its top. Jigsaw: flush with its top-right corner.
  EXPECT_NEAR(twips(tool).x(), 1500, 15);
  EXPECT_NEAR(twips(tool).y(), 3000, 15);
  EXPECT_NEAR(twips(jtool).x() + twips(jtool).width(), 16500, 15);
  EXPECT_NEAR(twips(jtool).y(), 1500, 15);

  const char* captions[] = {"Restart", "Pause", "Preview", "Open Sound", "Backcolor",
                            "Open Pic.", "Option", "ScoreBoard", "About", "Exit"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(tool.LblMenu(i)->text(), i == 3 ? "Open Sound" : captions[i]) << i;
    EXPECT_EQ(jtool.LblMenu(i)->text(), i == 3 ? "Close Sound" : captions[i]) << i;
    const bool shown = i < 5 || i > 7;
    EXPECT_EQ(tool.LblMenu(i)->isVisible(), shown) << i;
    EXPECT_EQ(jtool.LblMenu(i)->isVisible(), shown) << i;
  }
  EXPECT_EQ(tool.LblMenu(9)->geometry(), QRect(4, 159, 79, 19));
  EXPECT_EQ(jtool.LblMenu(9)->geometry(), QRect(5, 160, 79, 19));
  EXPECT_TRUE(tool.windowFlags() & Qt::WindowStaysOnTopHint);

  tool.close();
  EXPECT_FALSE(Modmain::blnToolOpen);
  EXPECT_FALSE(FormInstance<Frm_tool>::loaded());
}

TEST_F(SideWindowTest, LabelClicksRunTheGameCommands) {
  auto& tool = showForm<Frm_jigsawtool>();
  for (int i : {0, 1, 2, 3, 4, 8, 9, 3}) {
    QLabel* label = tool.LblMenu(i);
    testing_ui::mouseClickAt(label, label->rect().center());
  }
  EXPECT_EQ(jigsaw.calls, (std::vector<int>{0, 1, 2, 3, 4, 8, 9, 3}));
  EXPECT_TRUE(logic.calls.empty());
  // Label 3 follows the game's sound caption after each toggle.
  EXPECT_EQ(tool.LblMenu(3)->text(), "Close Sound");
  testing_ui::mouseClickAt(tool.LblMenu(3), QPoint(3, 3));
  EXPECT_EQ(tool.LblMenu(3)->text(), "Open Sound");

  // A press on one label and release on another is no click.
  QWidget* window = tool.window();
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, tool.LblMenu(0)->geometry().center());
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, tool.LblMenu(1)->geometry().center());
  EXPECT_EQ(jigsaw.calls.size(), 9u);
}

TEST_F(SideWindowTest, DoubleClickOnALabelRunsItsCommandOnce) {
  auto& tool = showForm<Frm_tool>();
  QWidget* window = tool.window();
  for (int i : {1, 3, 0}) {
    logic.calls.clear();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, tool.LblMenu(i)->geometry().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(logic.calls, std::vector<int>{i}) << i;
  }
  // One toggle: the sound label now reads the other way.
  EXPECT_EQ(tool.LblMenu(3)->text(), "Open Sound");
  // The next single click counts again.
  testing_ui::mouseClickAt(tool.LblMenu(1), QPoint(5, 5));
  EXPECT_EQ(logic.calls, (std::vector<int>{0, 1}));
}

TEST_F(SideWindowTest, HoverTurnsOneLabelRed) {
  auto& tool = showForm<Frm_tool>();
  auto color = [&](int i) { return tool.LblMenu(i)->palette().color(QPalette::WindowText); };
  testing_ui::mouseMoveTo(tool.LblMenu(9), QPoint(10, 5));
  EXPECT_EQ(color(9), QColor(255, 0, 0));
  EXPECT_EQ(color(0), QColor(0, 0, 0));
  testing_ui::mouseMoveTo(tool.LblMenu(2), QPoint(10, 5));
  EXPECT_EQ(color(2), QColor(255, 0, 0));
  EXPECT_EQ(color(9), QColor(0, 0, 0));
  // Onto the toolbar's own background: all black again.
  testing_ui::mouseMoveTo(&tool, QPoint(86, 3));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(color(i), QColor(0, 0, 0)) << i;
}

TEST_F(SideWindowTest, ExitFromTheToolbarUnloadsItSafely) {
  // The game's exit unloads its side windows while the click is still running.
  logic.onMenu = [](int i) {
    if (i == 9) FormInstance<Frm_tool>::unload();
  };
  auto& tool = showForm<Frm_tool>();
  testing_ui::mouseClickAt(tool.LblMenu(9), QPoint(5, 5));
  EXPECT_FALSE(FormInstance<Frm_tool>::loaded());
  EXPECT_FALSE(Modmain::blnToolOpen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Without a game window a click does nothing.
  Modmain::setLogicGame(nullptr);
  auto& again = showForm<Frm_tool>();
  testing_ui::mouseClickAt(again.LblMenu(0), QPoint(5, 5));
  EXPECT_EQ(logic.calls, std::vector<int>{9});
}

}  // namespace
