// The line shape items of the plot window: View > Line Shape (Designed,
// Lorentzian, Gaussian, Pseudo-Voigt, the one the document has checked) and
// File > Export Spectrum... (the curve in the document's line shape over the
// range shown, as JCAMP-DX or CSV).
#pragma once

namespace Ui {

class Window1;

// Adds Line Shape to View and Export Spectrum... after Export Line List...
// in File.
void addLineShapeItems(Window1 &window);

// Asks for a file and writes the curve of the window's document over the
// range the plot shows: JCAMP-DX for .jdx or .dx, CSV for .csv; a failure is
// reported in a message box.
void exportSpectrum(Window1 &window);

}  // namespace Ui
