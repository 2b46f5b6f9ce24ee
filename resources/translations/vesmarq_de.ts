<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DocumentModel</name>
    <message>
        <source>%1 spectrum at %2 MHz: no lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spectrum at %2 MHz, %3 lines: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>Vesmarq parameters (*.vesmarq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be saved as &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters cannot be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters could not be saved as &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Line List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line list could not be saved as &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measured spectrum &quot;%1&quot; stays behind the new lines (File &gt; Close Spectrum removes it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot as SVG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot as PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Line List…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin System Editor…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Measured Spectrum…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineShapeMenu</name>
    <message>
        <source>Line &amp;Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCAMP-DX spectrum (*.jdx *.dx);;CSV curve (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spectrum could not be exported as &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Spectrum…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>AB Coupling Constant (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AX Coupling Constant (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of A (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of B (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of X (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of A (ppm): of A and B, the one at the larger shift couples to X with J(AX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of B (ppm): of A and B, the one at the larger shift couples to X with J(AX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of A and A&apos; (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of X and X&apos; (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AB at 60 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AB at 400 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AB2 at 60 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABX with a reversed sub-spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>para-Disubstituted benzene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2X2 limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>∆v/J ≈ 1.7: a roofed quartet whose inner lines are the tallest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same two protons at ∆v/J ≈ 11: nearly two first-order doublets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one proton A and two equivalent protons B at ∆v/J ≈ 1.7: eight lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|J(AX) − J(BX)|/2 exceeds the AĻ separation: one ab quartet is reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA&apos;XX&apos; (ortho 8.8, meta 2.3, para 0.4 Hz): two doublets with fine structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA&apos;XX&apos; with J(AX) = J(AX&apos;): two 1:2:1 triplets, as in XļH2ļH2–Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotOutput</name>
    <message>
        <source>%1 could not be printed: the printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be printed to &quot;%2&quot;: the file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be printed: the printer stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be saved: a picture of %1 x %2 pixels is too large. Make the plot window smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be saved as &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>&quot;%1&quot; could not be opened.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>residual (measured − simulated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact (full quantum mechanics)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::DocumentModel</name>
    <message>
        <source>%1 NMR spectrum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::PlotReading</name>
    <message>
        <source>Pointer position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Spectrum&apos;s Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Spectrum&apos;s Field (%1 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured at %1 MHz: &lt;a href=&quot;use&quot;&gt;use %2 MHz&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::Window1</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Spectrum…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Parameters on Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Exact Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep This Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Shift Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Shift Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stack Kept Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Sub-spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitting Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spectrum &quot;%1&quot; could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectra (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::WindowFit</name>
    <message>
        <source>%1 to %2 ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Measured Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag over the plot to add a range the fit compares (the wheel still zooms). Without a range it compares the region of the lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters: tick those the fit may change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the region of the lines)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a measured spectrum (File &gt; Open Spectrum) to fit to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick at least one parameter for the fit to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration %1, both spectra broadened by %2 Hz: R-factor %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration %1, last stage (%2 stages): R-factor %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converged in %1 iterations, %2 s: R-factor %3 % over %4 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The data cannot determine %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Edit &gt; Undo Fit returns to the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the start values are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The start values are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::WindowIntro</name>
    <message>
        <source>, and </source>
        <comment>before the last of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 
NMR Coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program plots NMR line spectra for type %1 coupling. Vary the chemical shift difference, coupling constant, line widths and instrument frequency to find the conditions necessary for first-order spectra (1:1 doublets, 1:2:1 triplets). For example, what should the relative sizes of the coupling constant and the chemical shift difference be?  Does a higher frequency instrument give a more first-order spectrum? 

An AB spectrum is that for two protons with different chemical shifts. An ABB spectrum is that for three protons where two have the same chemical shift. An ABX spectrum has two protons strongly coupled to each other and weakly coupled to a third. An AA&apos;XX&apos; spectrum lacks magnetic equivalence due to different spatial relations between set members so there can be additional coupling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2025 the Vesmarq developers
Version %1  (64 bit) HiDPI.

%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::WindowLevels</name>
    <message>
        <source>Fz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 energy levels: too many to draw one by one (at most %2). The line list gives every line with the two levels of its transition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2  %3 ppm (%4 Hz), intensity %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  Fz = %2  E = %3 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture…	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Energy Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Levels.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy levels could not be saved as &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::WindowLineList</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nucleus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show lines of intensity 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by position, largest shift first. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by position, largest shift first; the Line column keeps each line&apos;s number in the formula. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensities add up to the number of nuclei (%1), as in the exact spectrum; transitions go from the lower level to the upper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exact lines differ from the closed form by up to %1 Hz in position and %2 % of the total intensity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::WindowParameters</name>
    <message>
        <source>Coupling constant (Hz)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spectrometer frequency must be above 0 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scan width must be above 0 ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no proton absorbs beyond %1 ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as %1: the rest is ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number: read as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: read as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spectrum: the spectrometer frequency must be above 0 MHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spectrum: a shift or coupling is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spectrum in view: a shift lies beyond %1 ppm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spectrum: the scan width must be above 0 ppm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spectrum: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical shifts for proton magnetic resonance range over about 12 ppm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical shifts (ppm)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depending on the magnetic field, NMR spectrometers 
operate from 40 to 1200 MHz to achieve resonance.
.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proton proton coupling constants rarely exceed 20 Hz. 
Normal H-C-C-H coupling is 7 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Frequency (MHz)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral scan width (ppm)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width chosen should include the highest chemical shift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a button (or press return) 
to update the plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assumed large:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line width?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line widths in real spectra are inversely related to the lifetime of the excited state due to the Heisenberg uncertainty principle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep the field: %1 to %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full width at half height, 0.01 to 100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L. mix?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lorentzian fraction of the pseudo-Voigt, 0 to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (Hz)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of A (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of B (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of X (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument frequency (MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral scan width (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further coupling %1 (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupling constant J(%1) (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field sweep (MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spectrum is the exact one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no exact spectrum for these values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact differs by up to %1 Hz, %2 %%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, width at half height %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines drawn as sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width at half height %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui::WindowSpinEditor</name>
    <message>
        <source>too large a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number followed by other text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per group of equivalent nuclei: name, shift in ppm, number of nuclei and its letter in the Pople name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift (ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuclei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couplings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coupling between each two groups in Hz; the matrix is symmetric and an empty cell means no coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrometer frequency in MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of the spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrometer (&amp;MHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pople name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groups of equivalent nuclei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Couplings (Hz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spectrometer frequency must be a whole number of MHz above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrometer frequency: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another group has this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no proton absorbs beyond %1 ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of nuclei must be a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large a coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift of %1 in ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of nuclei in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter of %1 in the Pople name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupling %1–%2 in Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pople name: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pople name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not applied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: solving, %2 % done…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: solving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups: %3 lines.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Update::WindowDownload</name>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vesmarq
team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 folder %2 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not say how large the archive is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive is larger than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive is longer than announced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data arrived for %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive arrived at less than %1 bytes a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive arrived incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what arrived is not a complete zip archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive could not be named in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
