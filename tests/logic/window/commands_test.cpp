// Every command of the popup menu, the function keys and the toolbar, and the
// two writers of the settings file.
#include <QLabel>
#include <QMenu>

#include "logic_game_fixture.h"
#include "shell/frm_about.h"
#include "shell/frm_color.h"
#include "shell/frm_help.h"
#include "shell/frm_logic_preview.h"
#include "shell/frm_tool.h"

using platform::FormInstance;

namespace {

// DefaultLine is the first settings line alone. Stored adds an empty line, a second settings line
// and a free note, all with CRLF endings, to see what the file writers keep.
const char DefaultLine[] = "G0,BF0132768,D1,M1,L0,K1,S1,";
const QByteArray Stored = QByteArray(DefaultLine) + "\r\n\r\nG1,BE0132768,D1,R0,M0,S1,P3,\r\nnote\r\n";

}  // namespace

class CommandsTest : public LogicGameTest {
 protected:
  // The colour and help forms can still be loaded after a command opened them. They are deleted
  // before the base teardown so the next test starts without them.
  void TearDown() override {
    delete FormInstance<Frm_color>::peek();
    delete FormInstance<FrmHelp>::peek();
    LogicGameTest::TearDown();
  }

  static QString modalOf(const std::function<void()>& action, const QString& button = {}, int waitMs = 2000) {
    return testing_ui::closeNextModal(action, button, waitMs);
  }
};

// Indices 0 and 5 ask for a new game, and 1 toggles the pause on and then off. Index 2 opens the
// preview, 3 flips the sound, 4 opens the colour form, 6 rereads the settings, 8 opens the about
// box and 9 closes the game.
TEST_F(CommandsTest, PMenuRunsTheCommandOfEachToolbarIndex) {
  writeFile("fav.dll", Stored);
  Frm_LogicGame& game = open();
  const auto run = [&](int index) { game.PMenu(index); };
  EXPECT_EQ(modalOf([&] { run(0); }, "No"), "QMessageBox: Another new game?");
  run(1);
  EXPECT_TRUE(Peer::pause(game));
  run(1);
  EXPECT_FALSE(Peer::pause(game));
  FormInstance<Frm_LogicPreview>::unload();
  run(2);
  ASSERT_TRUE(FormInstance<Frm_LogicPreview>::loaded());
  EXPECT_TRUE(FormInstance<Frm_LogicPreview>::peek()->isVisible());
  run(3);
  EXPECT_EQ(game.soundCaption(), "Open Sound");
  run(3);
  EXPECT_EQ(modalOf([&] { run(4); }, "Cancel"), "Frm_color");
  EXPECT_EQ(modalOf([&] { run(5); }, "No"), "QMessageBox: Another new game?");
  // The file is rewritten with colour 255 before index 6 so that reading it shows as a red clock.
  writeFile("fav.dll", "G0,BF01255,D1,M1,L0,K1,S1,\r\n");
  run(6);
  EXPECT_EQ(game.LblTime->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(modalOf([&] { run(8); }, "OK"), "frmAbout");
  // Index 7 and those beyond the table run nothing: tests/games tries them for both games.
  run(9);
  EXPECT_FALSE(FormInstance<Frm_LogicGame>::loaded());
}

// Each command is tried through every way that reaches it: a key, a popup item and a toolbar
// label, with 0, null or -1 where a way is absent.
TEST_F(CommandsTest, EachCommandIsReachedByItsKeyItsMenuItemAndItsToolbarLabel) {
  writeFile("fav.dll", Stored);
  Frm_LogicGame& game = open();
  ASSERT_TRUE(FormInstance<Frm_tool>::loaded());
  // Each way in: a key press, the popup item, a click on the toolbar label.
  const auto ways = [&](int key, QAction* item, int label) {
    std::vector<std::pair<QString, std::function<void()>>> out;
    // The key is captured by value because each closure outlives this call to ways.
    if (key) out.emplace_back(QKeySequence(key).toString(), [&game, key] { press(game, key); });
    if (item) out.emplace_back(item->text(), [item] { item->trigger(); });
    if (label >= 0)
      out.emplace_back(QString("label %1").arg(label), [label] {
        QLabel* l = FormInstance<Frm_tool>::get().LblMenu(label);
        testing_ui::mouseClickAt(l, l->rect().center());
      });
    return out;
  };

  // The help form is unloaded before each way, so finding it loaded proves that this way opened
  // it.
  for (const auto& [name, run] : ways(Qt::Key_F1, game.mnu_content, -1)) {
    FormInstance<FrmHelp>::unload();
    run();
    ASSERT_TRUE(FormInstance<FrmHelp>::loaded()) << name.toStdString();
    EXPECT_TRUE(FormInstance<FrmHelp>::peek()->isVisible());
  }
  for (const auto& [name, run] : ways(Qt::Key_F2, game.mnu_start, 0))
    EXPECT_EQ(modalOf(run, "No"), "QMessageBox: Another new game?") << name.toStdString();
  for (const auto& [name, run] : ways(Qt::Key_F4, game.mnu_logiccolor, 4))
    EXPECT_EQ(modalOf(run, "Cancel"), "Frm_color") << name.toStdString();
  for (const auto& [name, run] : ways(Qt::Key_F5, game.mnu_preview, 2)) {
    FormInstance<Frm_LogicPreview>::unload();
    run();
    EXPECT_TRUE(FormInstance<Frm_LogicPreview>::loaded()) << name.toStdString();
  }
  // The caption is read before each run, since every way flips the sound.
  for (const auto& [name, run] : ways(Qt::Key_F6, game.mnu_sound, 3)) {
    const QString before = game.soundCaption();
    run();
    EXPECT_NE(game.soundCaption(), before) << name.toStdString();
  }
  for (const auto& [name, run] : ways(Qt::Key_F7, nullptr, -1))
    EXPECT_EQ(modalOf(run, "No"), "QMessageBox: Another new game?") << name.toStdString();
  for (const auto& [name, run] : ways(0, game.mnu_toolbar, -1)) {
    FormInstance<Frm_tool>::unload();
    run();
    ASSERT_TRUE(FormInstance<Frm_tool>::loaded());
    EXPECT_TRUE(FormInstance<Frm_tool>::peek()->isVisible());
  }
  for (const auto& [name, run] : ways(0, game.mnuabout, 8))
    EXPECT_EQ(modalOf(run, "OK"), "frmAbout") << name.toStdString();
  for (const auto& [name, run] : ways(Qt::Key_F8, nullptr, -1)) {
    // F8 rereads the settings file, so the file is rewritten before each run with a colour that
    // shows as red.
    writeFile("fav.dll", "G0,BF00255,D1,M1,L0,K1,S1,\r\n");
    run();
    EXPECT_EQ(Peer::setStr(game).left(10), "G0,BF00255") << name.toStdString();
    EXPECT_EQ(game.LblTime->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }
  // The score board item runs nothing (it is hidden, and no key or label reaches it).
  EXPECT_EQ(modalOf([&] { game.mnu_mainjfb->trigger(); }, {}, 30), "<none>");
  // The clock still runs after the item is triggered.
  EXPECT_TRUE(game.Timer1->isActive());

  // Exit last: the toolbar's label closes the window, and the toolbar with it.
  QLabel* exit = FormInstance<Frm_tool>::get().LblMenu(9);
  // Exit comes last because it closes the window that every other way needs.
  testing_ui::mouseClickAt(exit, exit->rect().center());
  EXPECT_FALSE(FormInstance<Frm_LogicGame>::loaded());
  EXPECT_FALSE(FormInstance<Frm_tool>::loaded());
}

TEST_F(CommandsTest, TheToolbarsSoundLabelFollowsASwitchMadeThroughItOrByKey) {
  writeFile("fav.dll", Stored);
  Frm_LogicGame& game = open();
  QLabel* label = FormInstance<Frm_tool>::get().LblMenu(3);
  EXPECT_EQ(label->text(), "Close Sound");
  testing_ui::mouseClickAt(label, label->rect().center());
  EXPECT_EQ(label->text(), "Open Sound");
  // The popup item carries the same caption, plus a tab and its F6 key.
  EXPECT_EQ(game.mnu_sound->text(), "Open Sound\tF6");
  // A switch by key shows on the label too.
  press(game, Qt::Key_F6);
  EXPECT_EQ(game.soundCaption(), "Close Sound");
  EXPECT_EQ(label->text(), "Close Sound");
}
