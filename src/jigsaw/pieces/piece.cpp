// The piece record is plain data; this unit gives the pieces library its object file.
#include "jigsaw/pieces/piece.h"
