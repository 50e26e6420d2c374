// Every wave file of the game, synthesised: 16-bit PCM mono at 22050 Hz.
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "assetgen.h"
#include "kit.h"

namespace assetgen {
namespace {

constexpr int Rate = 22050;
using Samples = std::vector<double>;

double noteHz(double semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

Samples silence(double seconds) { return Samples(std::size_t(seconds * Rate), 0.0); }

// Adds a tone starting at `at` seconds: partials with amplitudes amps[k] at
// (k + 1) * hz (or ratios[k] * hz), a short attack and an exponential decay.
struct Voice {
  std::vector<double> ratios;
  std::vector<double> amps;
  double attack = 0.005;
  double decay = 0.3;     // seconds to fall to 1/e
  double release = 0.02;  // fade at the end of the note
  double vibrato = 0.0;   // relative depth at 5.5 Hz
};

void addNote(Samples& out, const Voice& v, double hz, double at, double length, double gain) {
  const int start = int(at * Rate);
  const int n = int(length * Rate);
  if (start + n > int(out.size())) out.resize(std::size_t(start + n), 0.0);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / Rate;
    double env = std::min(1.0, t / v.attack) * std::exp(-t / v.decay);
    const double tail = length - t;
    if (tail < v.release) env *= std::max(0.0, tail / v.release);
    const double wob = 1.0 + v.vibrato * std::sin(2 * Pi * 5.5 * t);
    double s = 0;
    for (std::size_t k = 0; k < v.amps.size(); ++k) {
      const double ratio = k < v.ratios.size() ? v.ratios[k] : double(k + 1);
      s += v.amps[k] * std::sin(2 * Pi * hz * ratio * wob * t);
    }
    out[std::size_t(start + i)] += gain * env * s;
  }
}

void normalise(Samples& s, double peak) {
  double m = 1e-9;
  for (double v : s) m = std::max(m, std::fabs(v));
  for (double& v : s) v *= peak / m;
}

bool writeWave(const QString& path, Samples s) {
  normalise(s, 0.7);
  QByteArray data;
  auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) data.append(char((v >> (8 * i)) & 0xFF)); };
  auto u16 = [&](quint16 v) { data.append(char(v & 0xFF)); data.append(char(v >> 8)); };
  const quint32 bytes = quint32(s.size() * 2);
  data.append("RIFF");
  u32(36 + bytes);
  data.append("WAVEfmt ");
  u32(16);
  u16(1);             // PCM
  u16(1);             // mono
  u32(Rate);
  u32(Rate * 2);      // bytes per second
  u16(2);             // block align
  u16(16);            // bits per sample
  data.append("data");
  u32(bytes);
  for (double v : s) u16(quint16(qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

const Voice Mallet{{1, 2, 3, 4.0}, {1.0, 0.35, 0.12, 0.05}, 0.004, 0.35, 0.03, 0};
const Voice Brass{{}, {1.0, 0.7, 0.5, 0.35, 0.22, 0.12, 0.06}, 0.03, 1.6, 0.06, 0.006};
const Voice Bell{{1, 2.76, 5.40, 8.93}, {1.0, 0.5, 0.25, 0.1}, 0.002, 0.18, 0.03, 0};
const Voice Pluck{{}, {1.0, 0.5, 0.3, 0.15}, 0.003, 0.12, 0.01, 0};

// Start jingle: a short tune (semitones from A4 and beats) over a bass.
Samples jingle(const std::vector<std::pair<int, double>>& tune, int bass, double beat) {
  Samples s = silence(0.1);
  double at = 0.02;
  for (auto [note, beats] : tune) {
    addNote(s, Mallet, noteHz(note), at, beats * beat + 0.3, 0.8);
    at += beats * beat;
  }
  addNote(s, Pluck, noteHz(bass - 24), 0.02, at + 0.4, 0.5);
  addNote(s, Pluck, noteHz(bass - 17), 0.02 + at / 2, at / 2 + 0.4, 0.4);
  return s;
}

// Tile click: a knock of a wooden block, pitch and length varying by index.
Samples click(int index) {
  Rng rng(700 + std::uint64_t(index));
  const double hz = 500 + 130.0 * index;
  const double length = 0.07 + 0.01 * (index % 5);
  Samples s = silence(length);
  const Voice block{{1, 2.3, 3.9}, {1.0, 0.45, 0.2}, 0.0008, 0.018 + 0.002 * (index % 4), 0.01, 0};
  addNote(s, block, hz, 0, length, 1.0);
  const int burst = int(0.004 * Rate);
  for (int i = 0; i < burst; ++i) s[std::size_t(i)] += 0.5 * (rng.uniform() * 2 - 1) * (1.0 - double(i) / burst);
  return s;
}

// Fanfare: a rising call, then a held chord.
Samples fanfare(int index) {
  static const int roots[] = {-9, -7, -5, -4, -2, 0};  // C4, D4, E4, F4, G4, A4
  static const std::vector<std::vector<int>> calls = {
      {0, 4, 7, 12}, {0, 7, 4, 12}, {0, 4, 7, 4, 12}, {7, 0, 4, 7}, {0, 2, 4, 7}, {0, 4, 0, 7}};
  const int root = roots[index];
  const auto& call = calls[std::size_t(index)];
  Samples s = silence(1.5);
  const double step = 0.75 / double(call.size());
  double at = 0.02;
  for (int n : call) {
    addNote(s, Brass, noteHz(root + n), at, step * 0.95, 0.6);
    at += step;
  }
  for (int n : {0, 4, 7, 12}) addNote(s, Brass, noteHz(root + n), at, 1.45 - at, 0.35);
  addNote(s, Pluck, noteHz(root - 12), at, 1.45 - at, 0.5);
  return s;
}

Samples chime(int index) {
  Samples s = silence(0.4);
  const int base = index == 0 ? 3 : 8;
  addNote(s, Bell, noteHz(base + 12), 0.0, 0.38, 0.7);
  addNote(s, Bell, noteHz(base + 19), 0.07, 0.32, 0.6);
  return s;
}

// Whoosh: noise through a resonant band-pass whose centre sweeps upwards.
Samples whoosh() {
  Rng rng(99);
  const double length = 0.25;
  Samples s = silence(length);
  double low = 0, band = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / Rate, p = t / length;
    const double centre = 300 + 2200 * p * p;
    const double f = 2 * std::sin(Pi * centre / Rate), q = 0.25;
    const double in = rng.uniform() * 2 - 1;
    low += f * band;
    const double high = in - low - q * band;
    band += f * high;
    s[i] = band * std::sin(Pi * p) * std::sin(Pi * p);
  }
  return s;
}

}  // namespace

bool writeSounds(const QString& folder) {
  bool ok = true;
  auto put = [&](const QString& name, const Samples& s) { ok = writeWave(folder + QLatin1Char('/') + name, s) && ok; };
  // Four start jingles: tunes in different keys and rhythms.
  put("login0.wav", jingle({{0, 1}, {4, 1}, {7, 1}, {12, 2}, {11, 1}, {12, 3}}, 0, 0.12));
  put("login1.wav", jingle({{2, 1}, {7, 1}, {11, 1}, {9, 1}, {7, 1}, {14, 3}}, 2, 0.13));
  put("login2.wav", jingle({{-5, 1}, {-1, 1}, {2, 1}, {7, 1}, {2, 1}, {-1, 1}, {7, 3}}, -5, 0.11));
  put("login3.wav", jingle({{5, 2}, {4, 1}, {5, 1}, {9, 1}, {12, 1}, {17, 3}}, 5, 0.115));
  for (int i = 0; i < 10; ++i) put(QStringLiteral("move%1.wav").arg(i), click(i));
  for (int i = 0; i < 6; ++i) put(QStringLiteral("success%1.wav").arg(i), fanfare(i));
  for (int i = 0; i < 2; ++i) put(QStringLiteral("together%1.wav").arg(i), chime(i));
  put("rotate.wav", whoosh());
  return ok;
}

}  // namespace assetgen
