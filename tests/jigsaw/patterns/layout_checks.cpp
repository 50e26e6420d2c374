/*
 * Checks layout descriptor text for the tests in two separate ways: with a strict hand-written
 * grammar, and by counting pixels through the real piece builder. parseStrict walks the text with
 * a Reader cursor and fills a DesignLayout, and wellFormed adds header and bound checks on top of
 * it. coverage asks jigsaw::readLayout and jigsaw::shapeRegion for each piece's region and counts
 * the covering pieces per pixel, which coveredOnce turns into a pass or a fail. cutCode runs the
 * pattern dispatcher on one code.
 */
#include "layout_checks.h"

#include <cctype>

#include "jigsaw/patterns/pattern_code.h"
#include "jigsaw/pieces/shape_region.h"

namespace layout_checks {
namespace {

// Cursor over the descriptor text. pos_ only moves forward, and after a failed call it marks where
// reading stopped, which fail() reports. It holds a reference, so the string must outlive the
// Reader.
class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool done() const { return pos_ >= text_.size(); }
  bool take(char c) {
    if (!at(c)) return false;
    ++pos_;
    return true;
  }
  // A whole number without sign or leading zero.
  bool whole(long& v) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    // The short-circuit stops text_[start] from being read when no digit was found; "0" alone
    // passes, "07" fails.
    if (pos_ == start || (text_[start] == '0' && pos_ - start > 1)) return false;
    v = std::stol(text_.substr(start, pos_ - start));
    return true;
  }
  // A whole number, or one with a single nonzero decimal digit.
  bool number(double& v) {
    long whole_ = 0;
    if (!whole(whole_)) return false;
    v = static_cast<double>(whole_);
    if (!take('.')) return true;
    // After a dot exactly one digit 1 to 9 must follow. "12.5" gives 12.5; "3.0" fails here, and
    // "3.45" fails on the next line.
    if (pos_ >= text_.size() || text_[pos_] < '1' || text_[pos_] > '9') return false;
    v += (text_[pos_++] - '0') / 10.0;
    // At the end of the text the check sees a non-digit, so a final "7.5" passes.
    return !std::isdigit(static_cast<unsigned char>(pos_ < text_.size() ? text_[pos_] : 'x'));
  }
  std::size_t pos() const { return pos_; }
  std::string context() const { return text_.substr(pos_ > 20 ? pos_ - 20 : 0, 40); }

 private:
  const std::string& text_;
  std::size_t pos_ = 0;
};

// One primitive: a letter other than P and V, then its point count.
bool primitive(const std::string& shape, std::size_t& i, long& count) {
  // i ends past the letter and its digits. "C5" gives count 5 and passes, "A2" passes, "A3" and
  // "C2" fail.
  if (i >= shape.size() || !std::isupper(static_cast<unsigned char>(shape[i])) || shape[i] == 'P' ||
      shape[i] == 'V')
    return false;
  const bool twoPoint = shape[i] == 'A' || shape[i] == 'B';
  ++i;
  const std::size_t start = i;
  while (i < shape.size() && std::isdigit(static_cast<unsigned char>(shape[i]))) ++i;
  if (i == start) return false;
  count = std::stol(shape.substr(start, i - start));
  return twoPoint ? count == 2 : count >= 3;
}

}  // namespace

::testing::AssertionResult parseStrict(const std::string& desc, DesignLayout& out) {
  Reader r(desc);
  auto fail = [&](const char* what) {
    return ::testing::AssertionFailure() << what << " at " << r.pos() << ": ..." << r.context() << "...";
  };
  long w = 0, h = 0, p = 0;
  if (!(r.take('W') && r.whole(w) && r.take(',') && r.take('H') && r.whole(h) && r.take(',') &&
        r.take('P') && r.whole(p) && r.take(',')))
    return fail("bad header");
  // The header is stored before any record is read, so on failure out holds a partial layout.
  out = {static_cast<int>(w), static_cast<int>(h), static_cast<int>(p), {}};
  while (!r.done()) {
    if (!r.take('V')) return fail("record does not start with V");
    DesignRecord rec;
    // The shape is taken up to the next comma and checked afterwards, so a bad descriptor is
    // reported at that comma.
    while (!r.done() && !r.at(',')) {
      rec.shape += desc[r.pos()];
      r.take(desc[r.pos()]);
    }
    // Descriptor: primitive, then "P", a mode digit 1 to 5 and a primitive.
    std::size_t i = 0;
    long total = 0, count = 0;
    if (!primitive(rec.shape, i, count)) return fail("bad first primitive");
    total += count;
    while (i < rec.shape.size()) {
      if (rec.shape[i] != 'P' || i + 1 >= rec.shape.size() || rec.shape[i + 1] < '1' ||
          rec.shape[i + 1] > '5')
        return fail("bad combine step");
      i += 2;
      if (!primitive(rec.shape, i, count)) return fail("bad step primitive");
      total += count;
    }
    // Two numbers per point, each after a comma: "C5P3C5" totals 10 points and needs 20 numbers.
    for (long k = 0; k < 2 * total; ++k) {
      double v = 0;
      if (!r.take(',') || !r.number(v)) return fail("bad coordinate");
      rec.numbers.push_back(v);
    }
    out.records.push_back(std::move(rec));
    // A trailing comma is optional; either way only the end of the text or the next "V" may
    // follow.
    if (r.take(',') && !r.done() && !r.at('V')) return fail("junk after a record");
    if (!r.done() && !r.at('V')) return fail("junk after a record");
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult wellFormed(const std::string& desc, DesignLayout* out) {
  DesignLayout layout;
  if (auto res = parseStrict(desc, layout); !res) return res;
  if (layout.width <= 0 || layout.height <= 0) return ::testing::AssertionFailure() << "empty design";
  if (static_cast<int>(layout.records.size()) != layout.count)
    return ::testing::AssertionFailure()
           << layout.records.size() << " records for a header of " << layout.count;
  for (std::size_t k = 0; k < layout.records.size(); ++k) {
    const auto& n = layout.records[k].numbers;
    for (std::size_t i = 0; i < n.size(); ++i) {
      // Numbers alternate x and y. Even positions are bounded by width, odd positions by height,
      // and both ends are allowed.
      const double limit = i % 2 == 0 ? layout.width : layout.height;
      if (n[i] < 0 || n[i] > limit)
        return ::testing::AssertionFailure()
               << "record " << k + 1 << " number " << i + 1 << " = " << n[i] << " outside 0.." << limit;
    }
  }
  // out is written only when every check has passed.
  if (out) *out = std::move(layout);
  return ::testing::AssertionSuccess();
}

std::vector<int> coverage(const std::string& desc, int w, int h) {
  // Row-major counts; pixel (x, y) sits at index y * w + x.
  std::vector<int> counts(static_cast<std::size_t>(w * h), 0);
  const jigsaw::Layout layout = jigsaw::readLayout(desc, w, h);
  for (const auto& record : layout.records) {
    const QRegion region = jigsaw::shapeRegion(record.shape, record.pts);
    for (const QRect& rect : region) {
      // QRect's right and bottom are inclusive, hence <=. Each rectangle is clipped to the
      // picture, so parts of a piece outside it are not counted.
      for (int y = std::max(rect.top(), 0); y <= std::min(rect.bottom(), h - 1); ++y)
        for (int x = std::max(rect.left(), 0); x <= std::min(rect.right(), w - 1); ++x)
          ++counts[static_cast<std::size_t>(y * w + x)];
    }
  }
  return counts;
}

::testing::AssertionResult coveredOnce(const std::string& desc, int w, int h) {
  return coveredOnce(desc, w, h, [](double, double) { return false; });
}

std::string cutCode(int code, platform::RandomSource& random) {
  // desc starts as the code's decimal text. When cutByCode finds no generator, the test fails and
  // that text is returned.
  std::string desc = std::to_string(code);
  if (!jigsaw::cutByCode(code, desc, random)) ADD_FAILURE() << code << " has no generator";
  return desc;
}

}  // namespace layout_checks
