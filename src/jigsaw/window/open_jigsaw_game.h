#pragma once
// The launcher's jigsaw button: loads the jigsaw window, shows it modeless and
// returns it.
class QWidget;

QWidget* OpenJigsawGame();
