// The embedded pictures: every name the team relies on exists, loads, and has
// the size, kind and look its users expect.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <cmath>
#include <vector>

#include "platform/assets.h"

namespace {

// One resource to check: its path, its size in pixels, and the format name QImageReader must
// report for it.
struct Expected {
  QString path;
  QSize size;
  QByteArray format;  // as QImageReader names it
};

// Lists 50 resources in all: 10 pictures, the background, 6 buttons, the pointer, 16 textures, the
// palette, 8 frame bitmaps, the canvas and 6 icons and cursors, each size array indexed by the
// number in its path.
std::vector<Expected> everyResource() {
  std::vector<Expected> all;
  const QSize pictures[] = {{600, 450}, {800, 600}, {450, 600}, {600, 450}, {600, 432},
                            {600, 458}, {600, 450}, {600, 450}, {600, 450}, {600, 450}};
  for (int i = 0; i < 10; ++i) all.push_back({QStringLiteral(":/pictures/picture%1.jpg").arg(i), pictures[i], "jpeg"});
  all.push_back({":/launcher/background.jpg", {640, 480}, "jpeg"});
  const QSize buttons[] = {{309, 99}, {309, 99}, {100, 40}, {309, 99}, {309, 99}, {100, 40}};
  for (int i = 0; i < 6; ++i) all.push_back({QStringLiteral(":/launcher/button%1.png").arg(i), buttons[i], "png"});
  all.push_back({":/launcher/pointer.png", {32, 32}, "png"});
  const QSize textures[] = {{145, 146}, {64, 64},   {120, 95},  {160, 144}, {120, 98},  {128, 128}, {128, 128}, {128, 128},
                            {128, 128}, {128, 128}, {64, 64},   {129, 130}, {100, 126}, {128, 128}, {128, 128}, {160, 120}};
  for (int i = 0; i < 16; ++i)
    all.push_back({QStringLiteral(":/textures/texture%1.bmp").arg(i, 2, 10, QLatin1Char('0')), textures[i], "bmp"});
  all.push_back({":/textures/palette.bmp", {252, 118}, "bmp"});
  const QSize frame[] = {{31, 26}, {357, 25}, {29, 26}, {28, 410}, {27, 28}, {353, 27}, {31, 27}, {30, 409}};
  // Frame ids start at 101, so id 101 takes frame[0], 31 by 26.
  for (int id = 101; id <= 108; ++id) all.push_back({QStringLiteral(":/frame/%1.bmp").arg(id), frame[id - 101], "bmp"});
  all.push_back({":/board/canvas.bmp", {1024, 768}, "bmp"});
  for (const char* name : {"icons/launcher", "icons/jigsaw", "icons/logic", "icons/help", "cursors/piece", "cursors/drag"})
    all.push_back({QStringLiteral(":/%1.png").arg(QLatin1String(name)), {32, 32}, "png"});
  return all;
}

// Converting to ARGB32 lets pixel() return alpha and colour in one form whatever the file's own
// format.
QImage load(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

// Weighted sum of the channels on the 0 to 255 scale; pure white gives 255 and pure black 0.
double luminance(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

}  // namespace

TEST(AssetImages, EveryResourceLoadsWithItsSizeAndKind) {
  for (const Expected& e : everyResource()) {
    SCOPED_TRACE(e.path.toStdString());
    // The reader detects the format from the file's content, so a file whose bytes do not match
    // the expected kind fails here.
    QImageReader reader(e.path);
    EXPECT_EQ(reader.format(), e.format);
    const QImage image = reader.read();
    // An unreadable image ends the test at once, since its size cannot be checked.
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), e.size);
  }
}

TEST(AssetImages, EveryPathNamesItsOwnExistingResource) {
  QStringList paths = {platform::launcherBackgroundPath(), platform::launcherPointerPath(), platform::palettePath(),
                       platform::boardCanvasPath(),        platform::launcherIconPath(),    platform::jigsawIconPath(),
                       platform::logicIconPath(),          platform::helpIconPath(),        platform::pieceCursorPath(),
                       platform::dragCursorPath()};
  for (int i = 0; i < platform::BuiltInPictureCount; ++i) paths << platform::builtInPicturePath(i);
  for (int i = 0; i < platform::LauncherButtonCount; ++i) paths << platform::launcherButtonPath(i);
  for (int i = 0; i < platform::TextureCount; ++i) paths << platform::texturePath(i);
  for (int id = platform::FirstFrameBitmap; id <= platform::LastFrameBitmap; ++id) paths << platform::frameBitmapPath(id);
  for (const QString& p : paths) EXPECT_TRUE(QFile::exists(p)) << p.toStdString();
  // An index that does not reach its path would name another entry's resource.
  EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()).size(), paths.size());
}

TEST(AssetImages, FrameBitmapsAreGoldenTwentyFourBitBitmaps) {
  for (int id = 101; id <= 108; ++id) {
    SCOPED_TRACE(id);
    QFile f(QStringLiteral(":/frame/%1.bmp").arg(id));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // 30 bytes cover the 14-byte file header and the info header up to its 16-bit little-endian
    // bits-per-pixel field at offset 28.
    const QByteArray header = f.read(30);
    ASSERT_EQ(header.left(2), "BM");
    EXPECT_EQ(quint8(header[28]) | (quint8(header[29]) << 8), 24);  // bits per pixel
    const QImage image = load(f.fileName());
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
      }
    // Summed over every pixel, red must exceed green and green must exceed blue by more than 1.3
    // times.
    EXPECT_GT(r, g);
    EXPECT_GT(g, b * 1.3);
  }
}

// Mean step between column x and column x + 1 (wrapping), and likewise for rows.
double columnStep(const QImage& t, int x) {
  // Only red is read, since the texture test requires the three channels to be equal; with x the
  // last column, the modulo pairs it with column 0.
  double sum = 0;
  for (int y = 0; y < t.height(); ++y) sum += std::abs(qRed(t.pixel((x + 1) % t.width(), y)) - qRed(t.pixel(x, y)));
  return sum / t.height();
}
double rowStep(const QImage& t, int y) {
  double sum = 0;
  for (int x = 0; x < t.width(); ++x) sum += std::abs(qRed(t.pixel(x, (y + 1) % t.height())) - qRed(t.pixel(x, y)));
  return sum / t.width();
}

// A texture is grey and seamless: the step from its last column to its first
// (and last row to first row) is no rougher than the roughest step inside it.
TEST(AssetImages, TexturesAreGreyDistinctAndTileSeamlessly) {
  QSet<QByteArray> seen;
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const QImage t = load(QStringLiteral(":/textures/texture%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
    ASSERT_FALSE(t.isNull());
    const int w = t.width(), h = t.height();
    bool grey = true;
    double sum = 0, sumSq = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const QRgb p = t.pixel(x, y);
        grey = grey && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
        sum += qRed(p);
        sumSq += double(qRed(p)) * qRed(p);
      }
    EXPECT_TRUE(grey);
    double roughestColumn = 0, roughestRow = 0;
    // These loops stop one short, so the roughest inner step never includes the wrapping seam it
    // is compared with.
    for (int x = 0; x + 1 < w; ++x) roughestColumn = std::max(roughestColumn, columnStep(t, x));
    for (int y = 0; y + 1 < h; ++y) roughestRow = std::max(roughestRow, rowStep(t, y));
    // The seam may be up to 3 grey levels rougher than the roughest inner step.
    EXPECT_LE(columnStep(t, w - 1), roughestColumn + 3) << "seam between the right and left edge";
    EXPECT_LE(rowStep(t, h - 1), roughestRow + 3) << "seam between the bottom and top edge";
    // A pattern, not a flat block.
    const double mean = sum / (w * h), spread = std::sqrt(sumSq / (w * h) - mean * mean);
    EXPECT_GT(spread, 10);
    EXPECT_GT(mean, 60);
    EXPECT_LT(mean, 230);
    // The raw pixel bytes are the key, so two identical textures collapse into one entry and the
    // count below falls short of 16.
    seen.insert(QByteArray(reinterpret_cast<const char*>(t.constBits()), int(t.sizeInBytes())));
  }
  EXPECT_EQ(seen.size(), 16);
}

TEST(AssetImages, PaletteRunsThroughTheHuesFromLightToDarkWithAGreyRamp) {
  const QImage p = load(":/textures/palette.bmp");
  ASSERT_EQ(p.size(), QSize(252, 118));
  // Row 59 of the 118.
  const int mid = p.height() / 2;
  // Hues advance from left to right along the middle row.
  int previousHue = -1, wraps = 0;
  // Samples columns 0, 10, up to 220. hsvHue is -1 for a grey pixel, which fails the assertion. A
  // drop in hue, such as 350 then 5, counts as a wrap, and one wrap is allowed.
  for (int x = 0; x < 230; x += 10) {
    const int hue = QColor(p.pixel(x, mid)).hsvHue();
    ASSERT_GE(hue, 0) << "column " << x << " is grey";
    if (hue < previousHue) ++wraps;
    previousHue = hue;
  }
  EXPECT_LE(wraps, 1);
  // Ten columns, 0 to 207: the second row must be light and the second-to-last row dark.
  for (int x = 0; x < 230; x += 23) {
    EXPECT_GT(luminance(p.pixel(x, 1)), 200) << x;
    EXPECT_LT(luminance(p.pixel(x, p.height() - 2)), 40) << x;
  }
  // The right edge is grey, from white at the top to black at the bottom.
  const QRgb top = p.pixel(p.width() - 3, 0), bottom = p.pixel(p.width() - 3, p.height() - 1);
  EXPECT_EQ(QColor(top).hsvSaturation(), 0);
  EXPECT_GT(luminance(top), 240);
  EXPECT_LT(luminance(bottom), 15);
}

// Players place pieces by what they show: every part of every picture has to
// carry visible detail and colour, and no two pictures are alike.
TEST(AssetImages, BuiltInPicturesAreColourfulAndDetailedEverywhere) {
  std::vector<QImage> pictures;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const QImage pic = load(QStringLiteral(":/pictures/picture%1.jpg").arg(i));
    ASSERT_FALSE(pic.isNull());
    // Split into 6 x 6 blocks; each must hold some strong local contrast.
    const int bw = pic.width() / 6, bh = pic.height() / 6;
    int plainBlocks = 0;
    double saturation = 0;
    for (int by = 0; by < 6; ++by)
      for (int bx = 0; bx < 6; ++bx) {
        int edges = 0;
        // The loops stop one pixel short of the block's right and bottom, so the neighbour to the
        // right and below stays in the block; a pixel counts as an edge when either neighbour
        // differs by more than 24 in luminance.
        for (int y = by * bh; y < (by + 1) * bh - 1; ++y)
          for (int x = bx * bw; x < (bx + 1) * bw - 1; ++x) {
            const double l = luminance(pic.pixel(x, y));
            if (std::abs(l - luminance(pic.pixel(x + 1, y))) > 24 || std::abs(l - luminance(pic.pixel(x, y + 1))) > 24) ++edges;
            // Sampling every fourth pixel in both directions takes about one pixel in 16, which
            // the divisor below matches.
            if ((x & 3) == 0 && (y & 3) == 0) saturation += QColor(pic.pixel(x, y)).hsvSaturationF();
          }
        // With integer division a 100 by 75 block needs at least 7500 / 200 = 37 edge pixels.
        if (edges < bw * bh / 200) ++plainBlocks;
      }
    EXPECT_EQ(plainBlocks, 0);
    EXPECT_GT(saturation / (pic.width() * pic.height() / 16.0), 0.25);
    // Each picture shrinks to 60 by 45 for comparison, so pictures of another shape, such as 450
    // by 600, are stretched to it.
    pictures.push_back(pic.scaled(60, 45));
  }
  for (std::size_t a = 0; a < pictures.size(); ++a)
    for (std::size_t b = a + 1; b < pictures.size(); ++b) {
      double diff = 0;
      for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 60; ++x) diff += std::abs(luminance(pictures[a].pixel(x, y)) - luminance(pictures[b].pixel(x, y)));
      // The mean luminance difference per pixel must exceed 15.
      EXPECT_GT(diff / (60 * 45), 15) << a << " and " << b;
    }
}

TEST(AssetImages, ButtonsShowDarkWordsAndRedWordsOnATransparentGround) {
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const QImage b = load(QStringLiteral(":/launcher/button%1.png").arg(i));
    // The top-left and bottom-right corners must be fully transparent.
    EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(b.pixel(b.width() - 1, b.height() - 1)), 0);
    double r = 0, g = 0, bl = 0;
    int solid = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
        const QRgb p = b.pixel(x, y);
        // Only nearly opaque pixels count toward the mean colour; a 309 by 99 button needs more
        // than 764 of them.
        if (qAlpha(p) < 250) continue;
        ++solid;
        r += qRed(p);
        g += qGreen(p);
        bl += qBlue(p);
      }
    ASSERT_GT(solid, b.width() * b.height() / 40);
    r /= solid;
    g /= solid;
    bl /= solid;
    // Buttons 0 to 2 must have dark words, a mean luminance below 90; buttons 3 to 5 red ones,
    // with red more than twice green and twice blue.
    if (i < 3) {
      EXPECT_LT(0.299 * r + 0.587 * g + 0.114 * bl, 90);
    } else {
      EXPECT_GT(r, 2 * g);
      EXPECT_GT(r, 2 * bl);
    }
  }
}

TEST(AssetImages, IconsAndCursorsAreShapesOnTransparencyWithTheHotSpotOnThem) {
  for (const QString& path : {platform::launcherIconPath(), platform::jigsawIconPath(), platform::logicIconPath(),
                              platform::helpIconPath(), platform::pieceCursorPath(), platform::dragCursorPath(),
                              platform::launcherPointerPath()}) {
    SCOPED_TRACE(path.toStdString());
    const QImage icon = load(path);
    int opaque = 0, clear = 0;
    // Only the top-left 32 by 32 pixels are read; of those 1024, more than 150 must be nearly
    // opaque and more than 40 nearly clear.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const int a = qAlpha(icon.pixel(x, y));
        opaque += a > 200 ? 1 : 0;
        clear += a < 20 ? 1 : 0;
      }
    EXPECT_GT(opaque, 150);
    EXPECT_GT(clear, 40);
  }
  const struct {
    QString path;
    QPoint hotspot;
  } cursors[] = {{platform::launcherPointerPath(), platform::LauncherPointerHotspot},
                 {platform::pieceCursorPath(), platform::PieceCursorHotspot},
                 {platform::dragCursorPath(), platform::DragCursorHotspot}};
  // The hot spot must fall on a pixel more than half opaque, so the point that acts lies on the
  // drawn shape.
  for (const auto& c : cursors) EXPECT_GT(qAlpha(load(c.path).pixel(c.hotspot)), 128) << c.path.toStdString();
}

TEST(AssetImages, BackgroundIsALightGreyWallAndTheCanvasALightGreyWeave) {
  for (const QString& path : {platform::launcherBackgroundPath(), platform::boardCanvasPath()}) {
    SCOPED_TRACE(path.toStdString());
    const QImage img = load(path);
    double sum = 0, sumSq = 0, sat = 0;
    const int n = img.width() * img.height();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const double l = luminance(img.pixel(x, y));
        sum += l;
        sumSq += l * l;
        sat += QColor(img.pixel(x, y)).hsvSaturationF();
      }
    const double mean = sum / n;
    // Light on average, nearly without colour, and with a luminance standard deviation above 4.
    EXPECT_GT(mean, 170);
    EXPECT_LT(sat / n, 0.06);
    EXPECT_GT(std::sqrt(sumSq / n - mean * mean), 4);  // a surface, not a flat fill
  }
}
