// The built-in picture library: ten scenes at the sizes the games expect.
#include <array>

#include "assetgen.h"
#include "scene_kit.h"

namespace assetgen {

QSize builtInPictureSize(int index) {
  static const std::array<QSize, 10> sizes = {QSize(600, 450), QSize(800, 600), QSize(450, 600), QSize(600, 450),
                                              QSize(600, 432), QSize(600, 458), QSize(600, 450), QSize(600, 450),
                                              QSize(600, 450), QSize(600, 450)};
  // Any index outside 0 to 9 gives an invalid QSize.
  return index >= 0 && index < 10 ? sizes[std::size_t(index)] : QSize();
}

QImage builtInPicture(int index) {
  using Maker = QImage (*)(int, int);
  // Each maker sits at the same index as its size in builtInPictureSize, so the two arrays must be
  // kept in the same order.
  static const std::array<Maker, 10> makers = {sceneCountryside, sceneHarbour,    sceneCityAtDusk, sceneMosaic,
                                               sceneFruitStillLife, sceneMountainLake, sceneBeach, sceneBalloons,
                                               sceneReef,        sceneMarketStreet};
  const QSize s = builtInPictureSize(index);
  // An invalid size yields a null QImage, which Writer::save in main reports as a failed write.
  return s.isValid() ? makers[std::size_t(index)](s.width(), s.height()) : QImage();
}

}  // namespace assetgen
