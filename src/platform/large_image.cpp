#include "platform/large_image.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

struct Mapping {
  void* base;
  std::size_t length;
};

void unmap(void* info) {
  auto* mapping = static_cast<Mapping*>(info);
  munmap(mapping->base, mapping->length);
  delete mapping;
}

}  // namespace

QImage newImage(QSize size, QImage::Format format) {
  if (size.isEmpty()) return QImage(size, format);
  const QImage probe(1, 1, format);
  const std::int64_t bytesPerLine = (std::int64_t{size.width()} * probe.depth() + 31) / 32 * 4;
  const std::int64_t bytes = bytesPerLine * size.height();
  if (bytes < std::int64_t(HugePage) || bytesPerLine > INT32_MAX) return QImage(size, format);
  // One huge page more than needed, so the buffer can start on a huge-page boundary.
  const std::size_t length = (std::size_t(bytes) + 2 * HugePage - 1) / HugePage * HugePage;
  void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) return QImage(size, format);
  auto* start = reinterpret_cast<uchar*>((reinterpret_cast<std::uintptr_t>(base) + HugePage - 1) & ~(HugePage - 1));
  madvise(start, length - HugePage, MADV_HUGEPAGE);  // a hint: without huge pages it is plain memory
  return QImage(start, size.width(), size.height(), static_cast<qsizetype>(bytesPerLine), format, unmap,
                new Mapping{base, length});
}

}  // namespace platform
