#pragma once
// Support addresses of the product: shown by the launcher's caption and the about box.
#include <QString>

namespace Modmain {

inline QString WebAddress() { return QStringLiteral("https://quorva.example.org/"); }
inline QString MailAddress() { return QStringLiteral("support@quorva.example.org"); }

}  // namespace Modmain
