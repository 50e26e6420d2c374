/*
 * The game model that builds pieces from layouts, gives them neighbour lists, turns them and
 * scatters them. pieces_ and windows_ stay parallel: index 0 of each is a placeholder, and each
 * added piece pushes one record and one window, so PieceNum counts both. startGame empties both to
 * that placeholder, then addLayout builds pieces, setNearLists fills their lists and scatter
 * places every window. turn changes a record and its window together and returns what the view
 * repaints.
 */
#include "jigsaw/pieces/piece_model.h"

#include "jigsaw/pieces/layout_reader.h"
#include "jigsaw/pieces/neighbour_lists.h"
#include "jigsaw/pieces/quarter_turn.h"
#include "jigsaw/pieces/shape_region.h"
#include "platform/numbers.h"
#include "platform/regions.h"
#include "platform/units.h"

namespace jigsaw {

PieceModel::PieceModel(platform::RandomSource& random) : random_(random) {}

void PieceModel::startGame(QSize picture, int cutMode, bool rotate) {
  picture_ = picture;
  pieces_.assign(1, Piece{});
  windows_.assign(1, PieceWindow{});
  // A piece held while the new game starts belongs to the old one.
  drag_ = false;
  lifted_ = 0;
  cutMode_ = cutMode;
  rotate_ = rotate;
  joinCount_ = 1;
  play_.start();
}

std::vector<BuiltPiece> PieceModel::addLayout(std::string_view desc) {
  std::vector<BuiltPiece> built;
  // Caps the records so piece indexes stay below MaxPieceNum; with no pieces yet, at most
  // MaxPieceNum records are read.
  Layout layout = readLayout(desc, picture_.width(), picture_.height(), MaxPieceNum - PieceNum());
  built.reserve(layout.records.size());
  pieces_.reserve(pieces_.size() + layout.records.size());
  windows_.reserve(windows_.size() + layout.records.size());
  for (LayoutRecord& record : layout.records) built.push_back(addPiece(std::move(record.shape), std::move(record.pts)));
  return built;
}

BuiltPiece PieceModel::addPiece(std::string shape, std::vector<QPoint> pts) {
  const int k = PieceNum() + 1;
  const QRegion region = shapeRegion(shape, pts);
  const platform::RegionBox box = platform::regionBox(region);
  Piece piece;
  piece.Left = box.left;
  piece.Top = box.top;
  piece.Pts = std::move(pts);
  piece.Shape = std::move(shape);
  piece.Name = "P" + platform::decimalText(k);
  pieces_.push_back(std::move(piece));
  // The region is cut in whole-picture pixels and moved to window pixels: with a box at (40, 30),
  // a picture point (45, 35) becomes (5, 5).
  const QRegion own = region.translated(-box.left, -box.top);
  windows_.push_back({QPoint(), QSize(box.width(), box.height()), own});
  return {k, QRect(box.left, box.top, box.width(), box.height()), own};
}

void PieceModel::setNearLists(int code) {
  // Cleared first so a table code leaves no earlier all-pieces list in record 0.
  pieces_[0].Near.clear();
  const std::vector<std::string>& table = neighbourTable(code);
  if (table.empty()) {
    pieces_[0].Near = allPiecesList(PieceNum());
    return;
  }
  // Pieces beyond the table's size keep the lists they already had.
  for (int k = 1; k <= PieceNum() && k <= static_cast<int>(table.size()); ++k)
    pieces_[static_cast<std::size_t>(k)].Near = table[static_cast<std::size_t>(k - 1)];
}

std::optional<Turn> PieceModel::turn(int angle, int piece) {
  if (!isQuarterTurn(angle) || piece < 1 || piece > PieceNum()) return std::nullopt;
  Piece& own = pieces_[static_cast<std::size_t>(piece)];
  PieceWindow& window = windows_[static_cast<std::size_t>(piece)];
  const int a0 = own.Angle;
  // The picture in the old orientation.
  const QSize before = a0 == 90 || a0 == 270 ? picture_.transposed() : picture_;

  std::vector<int> members;
  for (int m : walkList(own.Name))
    if (m >= 1 && m <= PieceNum()) members.push_back(m);

  // The home and size are computed from the old size and orientation before either is overwritten,
  // so this order must stay.
  const QPoint home = turnedHome(angle, QPoint(own.Left, own.Top), window.size, before);
  const QSize size = turnedSize(angle, window.size);
  // Example: 270 + 180 = 450, kept as 90.
  own.Angle = (a0 + angle) % 360;
  own.Left = home.x();
  own.Top = home.y();
  window.size = size;

  // Every member's points turned into window pixels, its region rebuilt from
  // them, and the points written back in pixels of the turned picture.
  QRegion region;
  // Element 0 is a placeholder so work's indexes match Pts from 1; resize(1) drops the previous
  // member's points.
  std::vector<QPoint> work{QPoint()};
  for (int m : members) {
    Piece& member = pieces_[static_cast<std::size_t>(m)];
    work.resize(1);
    for (std::size_t j = 1; j < member.Pts.size(); ++j)
      work.push_back(turnedPoint(angle, member.Pts[j], before, home));
    region |= shapeRegion(member.Shape, work);
    // Adding home turns window pixels back into pixels of the turned picture.
    for (std::size_t j = 1; j < member.Pts.size(); ++j) member.Pts[j] = work[j] + home;
  }
  window.region = region;
  return Turn{piece, own.Angle, QRect(home, size), region};
}

std::vector<ScatterStep> PieceModel::scatter(const ScatterArea& area) {
  const ScatterRanges ranges = scatterRanges(area);
  const int count = PieceNum();
  std::vector<ScatterStep> steps;
  steps.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    ScatterStep step{i, std::nullopt, {}};
    // Per piece, the turn draw comes first, then r1 and r2. Reordering them changes every later
    // place drawn from the same random sequence.
    if (rotate_ && !isBoard(i)) step.turn = turn(platform::wholePart(random_.next() * 4) * 90, i);
    const double r1 = random_.next();
    const double r2 = random_.next();
    // Uses the size after any turn, in twips, so the band fits the turned window.
    const QSize twips = windows_[static_cast<std::size_t>(i)].size * platform::TwipsPerPixel;
    const ScatterBand band = scatterBand(ranges, i % 2 == 0, twips, area.client);
    step.place = {platform::wholePart(r1 * band.xRange), platform::wholePart(r2 * band.yRange) + band.top};
    // The model keeps the place as well as returning it for the view.
    windows_[static_cast<std::size_t>(i)].place = step.place;
    steps.push_back(std::move(step));
  }
  return steps;
}

void PieceModel::placeWindow(int piece, QPoint place) {
  if (piece >= 1 && piece <= PieceNum()) windows_[static_cast<std::size_t>(piece)].place = place;
}

}  // namespace jigsaw
