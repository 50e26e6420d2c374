/*
 * Tests the background dialog Frm_color end to end. Each run puts a background code in
 * Frm_color::strcolor, opens the dialog modally, lets a callback click or type into it, and
 * returns the code the dialog leaves in strcolor. The tests then compare that answer, and the
 * bakdatal or bakdatae tile files in a temporary app folder, with tiles computed by colormodel. F
 * codes go with bakdatal and the others with bakdatae. Cancel answers "cancel", the close box
 * leaves the code as it came, and OK writes the code and the tile file.
 */
#include "shell/frm_color.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/assets.h"
#include "platform/colors.h"
#include "platform/form_instance.h"
#include "platform/picture_box.h"
#include "platform/strings.h"
#include "shell/color_model.h"
#include "shell/modmain.h"
#include "support/ui_helpers.h"
#include "support/app_folder.h"

using platform::FormInstance;

namespace {

QPoint centre(QWidget* w) { return w->rect().center(); }

void click(QWidget* w) { testing_ui::mouseClickAt(w, centre(w)); }

// Builds a pattern whose pixels differ by column and row. For example, with seed 10 the pixel at
// (2, 1) is qRgb(90, 7, 190).
QImage sampleTile(QSize size, int seed) {
  QImage image(size, QImage::Format_RGB32);
  for (int x = 0; x < size.width(); ++x)
    for (int y = 0; y < size.height(); ++y) image.setPixel(x, y, qRgb(seed + 40 * x, 7 * y, 200 - seed));
  return image;
}

class BackgroundDialogTest : public AppFolderTest {
 protected:
  // Opens the dialog on `code` as a game does, lets `act` work the open dialog
  // (it must close it) and returns what the game reads back.
  QString run(const QString& code, const std::function<void(Frm_color&)>& act) {
    // strcolor serves as both input and output: the dialog reads the code from it when it opens
    // and leaves its answer there.
    Frm_color::strcolor = code;
    const bool shown = testing_ui::answerNextModal([] { Frm_color::showModal(); }, [&](QWidget* modal) {
      auto* form = qobject_cast<Frm_color*>(modal);
      EXPECT_TRUE(form);
      if (form) act(*form);
      // Unloading here ends a dialog the callback failed to close, so later cases do not find it
      // still open.
      if (FormInstance<Frm_color>::loaded()) {
        ADD_FAILURE() << "the dialog stayed open";
        FormInstance<Frm_color>::unload();
      }
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(FormInstance<Frm_color>::loaded());
    return Frm_color::strcolor;
  }

  void writeTile(const QString& name, const QImage& image) const {
    // ASSERT can be used here because the helper returns void; a failed save stops the calling
    // test.
    ASSERT_TRUE(image.save(path(name), "BMP"));
  }

  QByteArray bytesOf(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The saved tile, read back as a bitmap.
  QImage savedTile(const QString& name) const {
    const QByteArray data = bytesOf(name);
    // "BM" is the bitmap file signature, so this checks that the file was saved as BMP and not in
    // some other format.
    EXPECT_TRUE(data.startsWith("BM")) << name.toStdString();
    return QImage::fromData(data, "BMP").convertToFormat(QImage::Format_RGB32);
  }

  // Converted to RGB32 so that comparisons with saved tiles ignore the stored format.
  static QImage texture(int index) {
    return QImage(platform::texturePath(index)).convertToFormat(QImage::Format_RGB32);
  }

};

}  // namespace

TEST_F(BackgroundDialogTest, OkWithoutChangesSavesTheLoadedTileAgain) {
  const QImage tile = sampleTile(QSize(3, 2), 10);
  writeTile("bakdatal", tile);
  const QString answer = run("F0132768", [&](Frm_color& form) {
    EXPECT_EQ(form.windowTitle(), "Color");
    EXPECT_EQ(form.cmdOK()->text(), "&Ok");
    EXPECT_EQ(form.Cmdcancel()->text(), "&Cancel");
    // F0132768 splits into the letter F, texture 01 and colour 32768, so thumbnail 1 gets the box
    // frame and the swatch holds 32768.
    EXPECT_EQ(form.markedThumbnail(), 1);
    EXPECT_EQ(form.Image1(1)->frameShape(), QFrame::Box);
    EXPECT_EQ(form.Image1(0)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(form.picAllTag(), 1);
    EXPECT_EQ(form.swatchColor(), 32768);
    EXPECT_TRUE(form.Check1()->isChecked());
    // The loaded tile repeats over the preview area from its corner.
    const QImage& preview = form.Picture1(2)->image();
    // For example, the point (250, 231) maps to tile pixel (250 % 3, 231 % 2) = (1, 1).
    for (QPoint p : {QPoint(0, 0), QPoint(4, 1), QPoint(250, 231)})
      EXPECT_EQ(preview.pixel(p), tile.pixel(p.x() % 3, p.y() % 2)) << p.x() << "," << p.y();
    click(form.cmdOK());
  });
  EXPECT_EQ(answer, "F0132768");
  // OK without changes writes back the tile that was loaded, not one rebuilt from texture 01.
  EXPECT_EQ(savedTile("bakdatal"), tile);
  EXPECT_FALSE(QFile::exists(path("bakdatae")));
}

TEST_F(BackgroundDialogTest, CancelAndCloseBoxWriteNothing) {
  const QString cancelled = run("E0132768", [&](Frm_color& form) {
    // Choosing thumbnail 4 before cancelling shows that a changed selection still writes nothing.
    click(form.Image1(4));
    click(form.Cmdcancel());
  });
  EXPECT_EQ(cancelled, "cancel");

  const QString closed = run("E0532768", [&](Frm_color& form) {
    click(form.Image1(4));
    form.close();
  });
  // Unlike Cancel, the close box returns the incoming code unchanged.
  EXPECT_EQ(closed, "E0532768");
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Checks which keys end the dialog. Escape, Return and Enter do nothing on the check box, Escape
// does nothing on OK, and Return works on either button.
TEST_F(BackgroundDialogTest, KeysEndTheDialogOnlyThroughAFocusedButton) {
  enum Focus { CheckBox, Ok, Cancel };
  struct Case {
    Focus focus;
    Qt::Key key;
    bool staysOpen;
    QString answer;  // after the close box when the dialog stayed open
  };
  const Case cases[] = {
      {CheckBox, Qt::Key_Escape, true, "F0732768"},
      {CheckBox, Qt::Key_Return, true, "F0732768"},
      {CheckBox, Qt::Key_Enter, true, "F0732768"},
      {Ok, Qt::Key_Escape, true, "F0732768"},
      {Cancel, Qt::Key_Return, false, "cancel"},
      {Ok, Qt::Key_Return, false, "F0732768"},
  };
  for (const Case& c : cases) {
    QFile::remove(path("bakdatal"));
    const QString answer = run("F0732768", [&](Frm_color& form) {
      QWidget* focus = c.focus == CheckBox ? static_cast<QWidget*>(form.Check1())
                       : c.focus == Ok     ? form.cmdOK()
                                           : form.Cmdcancel();
      focus->setFocus();
      // Keys are sent to the window handle, so they reach whichever widget has focus through
      // normal delivery.
      QTest::keyClick(form.windowHandle(), c.key);
      QCoreApplication::processEvents();
      EXPECT_EQ(FormInstance<Frm_color>::loaded(), c.staysOpen) << c.focus << " " << c.key;
      if (c.staysOpen) form.close();
    });
    EXPECT_EQ(answer, c.answer) << c.focus << " " << c.key;
    // A tile file appears only when the focused OK button ended the dialog.
    EXPECT_EQ(QFile::exists(path("bakdatal")), c.focus == Ok && !c.staysOpen) << c.focus << " " << c.key;
  }
}

TEST_F(BackgroundDialogTest, LowerCaseFServesTheJigsaw) {
  const QImage jigsawTile = sampleTile(QSize(2, 2), 30);
  writeTile("bakdatae", jigsawTile);
  writeTile("bakdatal", sampleTile(QSize(4, 4), 90));
  const QByteArray logicBefore = bytesOf("bakdatal");
  const QString answer = run("f0132768", [&](Frm_color& form) {
    EXPECT_EQ(form.Picture1(2)->image().pixel(1, 1), jigsawTile.pixel(1, 1));
    click(form.cmdOK());
  });
  // The lower-case f is answered as E, so the jigsaw reads back a normal E code.
  EXPECT_EQ(answer, "E0132768");
  EXPECT_EQ(savedTile("bakdatae"), jigsawTile);
  // The logic game's tile must stay byte for byte as it was.
  EXPECT_EQ(bytesOf("bakdatal"), logicBefore);
}

TEST_F(BackgroundDialogTest, PaletteAndTextureClicksBuildTheSavedTile) {
  const QImage palette = QImage(platform::palettePath());
  // The palette picture is 252 by 118 pixels; the edge checks in the last test rely on this width.
  ASSERT_EQ(palette.size(), QSize(252, 118));
  const QPoint pick(30, 40);
  // The expected colour is read from the same palette pixel the click hits, so it does not have to
  // be written out in the test.
  const std::int32_t picked = platform::numberFromColor(palette.pixelColor(pick));
  const QImage expected = colormodel::MakeTile(texture(5), picked);
  ASSERT_FALSE(expected.isNull());

  const QString answer = run("F0132768", [&](Frm_color& form) {
    testing_ui::mouseClickAt(form.Picture1(0), pick, Qt::RightButton);  // any button picks
    EXPECT_EQ(form.swatchColor(), picked);
    EXPECT_EQ(form.Lblbak1()->palette().color(QPalette::Window), platform::colorFromNumber(picked));
    click(form.Image1(5));
    EXPECT_EQ(form.markedThumbnail(), 5);
    EXPECT_EQ(form.Image1(5)->frameShape(), QFrame::Box);
    EXPECT_EQ(form.Image1(1)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(form.tile(), expected);
    // x = width + 2 lies in the second repeat of the tile across, so that pixel must equal tile
    // pixel (2, 3).
    EXPECT_EQ(form.Picture1(2)->image().pixel(expected.width() + 2, 3), expected.pixel(2, 3));
    click(form.cmdOK());
  });
  // The answer joins the letter, the two-digit texture 05 and the picked colour in decimal.
  EXPECT_EQ(answer, "F05" + QString::number(picked));
  EXPECT_EQ(savedTile("bakdatal"), expected);
}

TEST_F(BackgroundDialogTest, BackPictureSwitchesBetweenPlainAndTexturedTiles) {
  writeTile("bakdatae", sampleTile(QSize(3, 2), 0));
  const QImage textured = colormodel::MakeTile(texture(1), 32768);
  ASSERT_FALSE(textured.isNull());
  run("E0132768", [&](Frm_color& form) {
    click(form.Check1());
    EXPECT_FALSE(form.Check1()->isChecked());
    // A plain block of the chosen colour, the size the tile had.
    EXPECT_EQ(form.tile(), colormodel::MakePlainTile(QSize(3, 2), 32768));
    // Colour 32768 appears on screen as qRgb(0, 128, 0) over the whole preview.
    EXPECT_EQ(form.Picture1(2)->image().pixel(100, 100), qRgb(0, 128, 0));
    click(form.Image1(1));  // a texture with Back Picture off stays plain
    // The tile keeps its 3 by 2 size instead of taking the texture's size, which shows the texture
    // was not applied.
    EXPECT_EQ(form.tile().size(), QSize(3, 2));
    click(form.Check1());
    // Turning Back Picture on again applies the marked texture 01 in the current colour.
    EXPECT_EQ(form.tile(), textured);
    form.close();
  });
}

TEST_F(BackgroundDialogTest, FailedSaveLeavesTheCodeAsItCame) {
  QFile blocker(path("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The app path names a file instead of a folder, so saving the tile has to fail.
  Modmain::setAppPath(path("blocker"));  // a file where the folder should be
  const QString answer = run("F0132768", [&](Frm_color& form) {
    click(form.Image1(3));
    click(form.cmdOK());
  });
  EXPECT_EQ(answer, "F0132768");
  // The only file in the folder is still the blocker, so no tile was written anywhere else.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"blocker"});
}

TEST_F(BackgroundDialogTest, OddCodesOpenSafelyAndAnswerWellFormed) {
  const QString design = QString::number(Frm_color::DesignSwatchColor);
  struct Case {
    QString code, answer, file;
    int marked;
  };
  // A marked value of -1 means no thumbnail is boxed. This happens when the texture digits are
  // missing, as in "" and "F01", or out of range, as in 23 and -1. An unreadable colour falls back
  // to DesignSwatchColor, while a readable texture stays marked.
  const Case cases[] = {
      {"", "E00" + design, "bakdatae", -1},
      {"F", "F00" + design, "bakdatal", -1},
      {"F01", "F00" + design, "bakdatal", -1},
      {"F2332768", "F2332768", "bakdatal", -1},
      {"E-132768", "E-132768", "bakdatae", -1},
      {"F0199999999", "F01" + design, "bakdatal", 1},
      {"E02-7", "E02" + design, "bakdatae", 2},
  };
  for (const Case& c : cases) {
    QFile::remove(path("bakdatal"));
    QFile::remove(path("bakdatae"));
    const QString answer = run(c.code, [&](Frm_color& form) {
      EXPECT_EQ(form.markedThumbnail(), c.marked) << c.code.toStdString();
      click(form.cmdOK());
    });
    // Each case starts with both tile files removed, so OK has only the design tile to save.
    EXPECT_EQ(answer, c.answer) << c.code.toStdString();
    // No tile file came in: the empty design tile goes out.
    EXPECT_EQ(savedTile(c.file),
              colormodel::MakePlainTile(QSize(Frm_color::DesignTilePixels, Frm_color::DesignTilePixels),
                                        Frm_color::DesignTileColor))
        << c.code.toStdString();
  }
}

TEST_F(BackgroundDialogTest, PaletteReleaseOffThePicturePicksNothing) {
  run("F0132768", [&](Frm_color& form) {
    QWidget* window = form.window();
    // The press lands 10 pixels inside the palette picture.
    const QPoint press = form.Picture1(0)->mapTo(window, QPoint(10, 10));
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, press);
    // The release happens away from the palette, near the window's right edge, so no colour may be
    // picked.
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(window->width() - 3, 5));
    EXPECT_EQ(form.swatchColor(), 32768);
    // Direct calls probe the edges: x = -1 and x = 252 lie just outside the 252-pixel-wide
    // palette, and index 2 is the preview rather than the palette.
    form.Picture1_MouseUp(0, Qt::LeftButton, QPoint(-1, 5));
    form.Picture1_MouseUp(0, Qt::LeftButton, QPoint(252, 5));
    form.Picture1_MouseUp(2, Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(form.swatchColor(), 32768);
    form.close();
  });
}
