/*
 * Looks up texts by id in a fixed table that holds an English and a Chinese text for each id. The
 * language is the pinned one if tests set it, else the default locale's. loadStandardTranslations
 * installs the toolkit's Chinese translation of its own texts when that language applies. It first
 * removes any translator installed by an earlier call, so a later call after a language change
 * swaps the translation or drops it.
 */
#include "platform/strings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>
#include <optional>

namespace platform {
namespace {

struct Entry {
  const char* english;
  const char* chinese;
};

// Built once on first use and shared by every lookup. The ids have gaps, so an id such as 104
// finds nothing.
const std::map<int, Entry>& table() {
  static const std::map<int, Entry> t = {
      {101, {"Color", "颜色"}},
      {102, {"&Ok", "确定"}},
      {103, {"&Cancel", "取消"}},
      {105, {"Another new game?", "是否重新开始游戏？"}},
      {106, {"Question", "问题"}},
      {107, {"Well done!", "恭喜恭喜，你已完成任务！"}},
      {108, {"Congratulate", "祝贺"}},
      {109, {"Time End ,Game Over!", "时间到,游戏结束!"}},
      {110, {"prompt", "提示"}},
      {111, {"Preview", "预览"}},
      {113, {"Option", "参数设置"}},
      {128, {"Open picture", "选择图片"}},
      {132, {"Logic Puzzle", "逻辑拼图"}},
      {133, {"Jigsaw puzzle", "锯齿拼图"}},
      {134, {"Exit", "退出游戏"}},
      {136, {"Restart", "开始"}},
      {137, {"Pause", "暂停"}},
      {138, {"Stop", "结束"}},
      {139, {"Preview", "预览"}},
      {143, {"BackColor", "背景色"}},
      {144, {"Help", "帮助"}},
      {152, {"Puzzle scoreboard", "排行榜"}},
  };
  return t;
}

// While empty, userLanguage asks the default QLocale afresh on each call.
std::optional<Language> pinned;

}  // namespace

Language userLanguage() {
  if (pinned) return *pinned;
  return QLocale().language() == QLocale::Chinese ? Language::Chinese : Language::English;
}

void setLanguage(Language language) { pinned = language; }
void resetLanguage() { pinned.reset(); }

QString LoadResString(int id, Language language) {
  const auto& t = table();
  const auto it = t.find(id);
  if (it == t.end()) return {};
  // The literals are UTF-8, so they are decoded as such. Any language other than Chinese gets the
  // English text.
  return QString::fromUtf8(language == Language::Chinese ? it->second.chinese : it->second.english);
}

QString LoadResString(int id) { return LoadResString(id, userLanguage()); }

bool loadStandardTranslations() {
  // Remembers the translator this function installed, so the next call can remove and delete it
  // before deciding again; that is how English takes the translation back out.
  static QTranslator* translator = nullptr;
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }
  if (userLanguage() != Language::Chinese) return false;
  // The locale's own Chinese where there is a translation for it (traditional in
  // Taiwan), else the simplified Chinese that the string table speaks.
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto candidate = std::make_unique<QTranslator>();
  // The second load runs only when the locale's language is not Chinese (Chinese was pinned) or no
  // file fits the locale.
  const bool loaded =
      (QLocale().language() == QLocale::Chinese && candidate->load(QLocale(), QStringLiteral("qtbase"),
                                                                   QStringLiteral("_"), folder)) ||
      candidate->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                      QStringLiteral("_"), folder);
  if (!loaded || !QCoreApplication::installTranslator(candidate.get())) return false;
  // The static takes ownership only after installation succeeded; on any failure the unique_ptr
  // deletes the candidate.
  translator = candidate.release();
  return true;
}

}  // namespace platform
