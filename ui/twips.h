#pragma once

// Positions and sizes of the screens are given in twips (1440 per inch); on screen
// they become pixels through the display's logical DPI: 15 twips a pixel at 96 DPI.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
