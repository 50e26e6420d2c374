#pragma once
// The launcher's logic button: loads the logic window, shows it modeless and
// returns it.
class QWidget;

QWidget* OpenLogicGame();
