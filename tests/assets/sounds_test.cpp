// The wave files next to the executable: every name the sound paths can form
// exists as 16-bit PCM with a length that fits its use.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QtEndian>
#include <vector>

namespace {

struct SoundKind {
  const char* stem;  // file name before the digit
  int count;         // digits 0..count-1; 0 for a whole file name
  double minSeconds;
  double maxSeconds;
};

const SoundKind Kinds[] = {
    {"login", 4, 0.8, 2.5},     // start jingles
    {"move", 10, 0.02, 0.2},    // tile clicks
    {"success", 6, 1.0, 2.5},   // fanfares
    {"together", 2, 0.2, 0.6},  // join chimes
    {"rotate", 0, 0.15, 0.4},   // turn whoosh
};

struct Wave {
  quint16 format = 0, channels = 0, bits = 0, blockAlign = 0;
  quint32 rate = 0, byteRate = 0;
  QByteArray data;
};

// Reads a RIFF/WAVE file chunk by chunk; an empty result when it is not one.
bool readWave(const QString& path, Wave& wave) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray all = f.readAll();
  if (all.size() < 12 || all.left(4) != "RIFF" || all.mid(8, 4) != "WAVE") return false;
  if (qFromLittleEndian<quint32>(all.constData() + 4) != quint32(all.size() - 8)) return false;
  bool haveFormat = false, haveData = false;
  for (qsizetype at = 12; at + 8 <= all.size();) {
    const QByteArray id = all.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(all.constData() + at + 4);
    if (at + 8 + qsizetype(size) > all.size()) return false;
    const char* body = all.constData() + at + 8;
    if (id == "fmt " && size >= 16) {
      wave.format = qFromLittleEndian<quint16>(body);
      wave.channels = qFromLittleEndian<quint16>(body + 2);
      wave.rate = qFromLittleEndian<quint32>(body + 4);
      wave.byteRate = qFromLittleEndian<quint32>(body + 8);
      wave.blockAlign = qFromLittleEndian<quint16>(body + 12);
      wave.bits = qFromLittleEndian<quint16>(body + 14);
      haveFormat = true;
    } else if (id == "data") {
      wave.data = QByteArray(body, size);
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  return haveFormat && haveData;
}

std::vector<std::pair<QString, const SoundKind*>> everySound() {
  std::vector<std::pair<QString, const SoundKind*>> all;
  for (const SoundKind& k : Kinds) {
    if (k.count == 0) all.emplace_back(QStringLiteral("%1.wav").arg(QLatin1String(k.stem)), &k);
    for (int i = 0; i < k.count; ++i) all.emplace_back(QStringLiteral("%1%2.wav").arg(QLatin1String(k.stem)).arg(i), &k);
  }
  return all;
}

}  // namespace

TEST(AssetSounds, EveryWaveFileIsMonoSixteenBitPcmOfAFittingLength) {
  const auto sounds = everySound();
  ASSERT_EQ(sounds.size(), 23u);
  for (const auto& [name, kind] : sounds) {
    SCOPED_TRACE(name.toStdString());
    Wave w;
    ASSERT_TRUE(readWave(QStringLiteral(QUORVA_BIN_DIR "/sound/") + name, w));
    EXPECT_EQ(w.format, 1);  // PCM
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_GE(w.rate, 11025u);
    EXPECT_EQ(w.byteRate, w.rate * 2);
    ASSERT_EQ(w.data.size() % 2, 0);
    const double seconds = double(w.data.size()) / w.byteRate;
    EXPECT_GE(seconds, kind->minSeconds);
    EXPECT_LE(seconds, kind->maxSeconds);
    // Audible, not clipped, and fading out rather than stopping with a click.
    int peak = 0;
    const auto* samples = reinterpret_cast<const qint16*>(w.data.constData());
    const qsizetype n = w.data.size() / 2;
    for (qsizetype i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(qFromLittleEndian(samples[i]))));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767);
    EXPECT_LT(std::abs(int(qFromLittleEndian(samples[n - 1]))), 1000);
  }
}

TEST(AssetSounds, VariantsOfOneSoundDiffer) {
  for (const SoundKind& k : Kinds) {
    QByteArray previous;
    for (int i = 0; i < k.count; ++i) {
      Wave w;
      ASSERT_TRUE(readWave(QStringLiteral(QUORVA_BIN_DIR "/sound/%1%2.wav").arg(QLatin1String(k.stem)).arg(i), w));
      EXPECT_NE(w.data, previous) << k.stem << i;
      previous = w.data;
    }
  }
}
