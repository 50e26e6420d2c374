#pragma once
// The files a fresh program folder starts with, as the game was always handed
// out: the settings file with both games' default lines and the two background
// tiles that the default background codes describe.
#include <QImage>
#include <QString>

namespace shell {

// "G0,...,\r\nG1,...,\r\n": the two default lines, each ended by CR LF.
QByteArray defaultSettingsContent();

// The tile the background dialog saves for the default code: texture 01 in
// colour 32768.
QImage defaultTile();

// Writes into `folder` whichever of "fav.dll", "bakdatal" and "bakdatae" is
// missing. A file that is there, whatever it holds, is never touched. Returns
// false when a missing file could not be written.
bool writeFirstFiles(const QString& folder);

}  // namespace shell
