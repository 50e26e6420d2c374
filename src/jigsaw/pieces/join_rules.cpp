/*
 * Drop, join and score rules that keep no state and work only on their arguments. The piece model
 * can call them without a window. Only mergeNearLists changes anything, and it edits the given
 * piece vector in place.
 */
#include "jigsaw/pieces/join_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "jigsaw/pieces/neighbour_lists.h"
#include "platform/numbers.h"
#include "platform/units.h"

namespace jigsaw {

QPoint keptInside(QPoint place, QSize size, QSize frame) {
  const int L = place.x(), T = place.y(), W = size.width(), H = size.height();
  QPoint kept = place;
  // Every test compares the original L and T, so when two limits cross on a small frame, the later
  // assignment wins. Example: x -400 with width 300 is below -100, so x becomes -100 and the right
  // edge sits at 200.
  if (L < 200 - W) kept.setX(200 - W);
  if (T < 500 - H) kept.setY(500 - H);
  if (L > frame.width() - 200) kept.setX(frame.width() - 200);
  if (T > frame.height() - 1000) kept.setY(frame.height() - 1000);
  return kept;
}

bool homeOffsetsFit(QPoint placeK, QPoint homeK, QPoint placeP, QPoint homeP) {
  // Window places become single-precision pixels, not made whole.
  const auto pixels = [](int twips) { return static_cast<double>(static_cast<float>(twips) / platform::TwipsPerPixel); };
  // Each side is one window's offset from its own home; the test compares the difference of the
  // two offsets.
  const double dx = (pixels(placeK.x()) - homeK.x()) - (pixels(placeP.x()) - homeP.x());
  const double dy = (pixels(placeK.y()) - homeK.y()) - (pixels(placeP.y()) - homeP.y());
  return std::abs(dx) <= JoinDistance && std::abs(dy) <= JoinDistance;
}

void mergeNearLists(std::vector<Piece>& pieces, int k, int p) {
  const auto at = [&pieces](int i) -> Piece& { return pieces[static_cast<std::size_t>(i)]; };
  const std::string absorbed = at(p).Near;
  at(k).Near = removeToken(at(k).Near + absorbed, p);
  // Each piece named by p's list is rebuilt to name k; k itself is skipped because its list was
  // rebuilt above. Out-of-range indexes, such as the 0 that walkList gives for a bare "P", are
  // skipped so nothing outside the vector is indexed.
  for (int m : walkList(absorbed)) {
    if (m == k || m < 0 || m >= static_cast<int>(pieces.size())) continue;
    at(m).Near = replaceToken(at(m).Near, p, k);
  }
}

int gameScore(int cutMode, int seconds, int pieceNum, bool rotate) {
  const std::int64_t base = cutMode == 0 ? 19999 : 15999;
  // The 64-bit sum cannot overflow before the clamp. Example: cut mode 0, 100 seconds, 16 pieces,
  // rotation on gives 19999 - 400 + 1584 + 784 = 21967.
  std::int64_t score = base - 4LL * seconds + 99LL * pieceNum;
  if (rotate) score += 49LL * pieceNum;
  return static_cast<int>(std::clamp<std::int64_t>(score, INT32_MIN, INT32_MAX));
}

std::string scoreText(std::string_view wellDone, int seconds, int score) {
  return std::string(wellDone) + " Spend " + platform::decimalText(seconds) + " sec., Score " +
         platform::decimalText(score) + ".";
}

}  // namespace jigsaw
