<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DocumentModel</name>
    <message>
        <source>%1 spectrum at %2 MHz: no lines</source>
        <translation>%1-Spektrum bei %2 MHz: keine Linien</translation>
    </message>
    <message>
        <source>%1 spectrum at %2 MHz, %3 lines: %4</source>
        <translation>%1-Spektrum bei %2 MHz, %3 Linien: %4</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>Vesmarq parameters (*.vesmarq)</source>
        <translation>Vesmarq-Parameter (*.vesmarq)</translation>
    </message>
    <message>
        <source>Save Plot as SVG</source>
        <translation>Spektrum als SVG speichern</translation>
    </message>
    <message>
        <source>Save Plot as PDF</source>
        <translation>Spektrum als PDF speichern</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Grafik (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The plot could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Das Spektrum konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The parameters cannot be saved: %1</source>
        <translation>Die Parameter können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parameter speichern</translation>
    </message>
    <message>
        <source>The parameters could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Die Parameter konnten nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Open Parameters</source>
        <translation>Parameter öffnen</translation>
    </message>
    <message>
        <source>Export Line List</source>
        <translation>Linienliste exportieren</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>The line list could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Die Linienliste konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>The measured spectrum &quot;%1&quot; stays behind the new lines (File &gt; Close Spectrum removes it).</source>
        <translation>Das gemessene Spektrum „%1“ bleibt hinter den neuen Linien (Datei &gt; Spektrum schließen entfernt es).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.

%2</source>
        <translation>„%1“ konnte nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Save Plot as SVG…</source>
        <translation>Spektrum als SVG speichern…</translation>
    </message>
    <message>
        <source>Save Plot as PDF…</source>
        <translation>Spektrum als PDF speichern…</translation>
    </message>
    <message>
        <source>Export Line List…</source>
        <translation>Linienliste exportieren…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy Plot</source>
        <translation>Spektrum kopieren</translation>
    </message>
    <message>
        <source>Spin System Editor…</source>
        <translation>Spinsystem-Editor…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Line List</source>
        <translation>Linienliste</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Fit to Measured Spectrum…</source>
        <translation>An gemessenes Spektrum anpassen…</translation>
    </message>
    <message>
        <source>Undo Fit</source>
        <translation>Anpassung rückgängig</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): a name is 1 to %3 characters, letters, digits and primes (&apos;).</source>
        <translation>&quot;spins&quot;, Eintrag %1 (%2): Ein Name hat 1 bis %3 Zeichen: Buchstaben, Ziffern und Striche (&apos;).</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): the name is used twice.</source>
        <translation>&quot;spins&quot;, Eintrag %1 (%2): Der Name ist doppelt vergeben.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): &quot;count&quot; must be a whole number from 1 to %3.</source>
        <translation>&quot;spins&quot;, Eintrag %1 (%2): &quot;count&quot; muss eine ganze Zahl von 1 bis %3 sein.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): &quot;ppm&quot; is not a finite number.</source>
        <translation>&quot;spins&quot;, Eintrag %1 (%2): &quot;ppm&quot; ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: it names a spin that is not in &quot;spins&quot;.</source>
        <translation>&quot;couplings&quot;, Eintrag %1: Er nennt einen Spin, der nicht in &quot;spins&quot; steht.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): a spin does not couple with itself.</source>
        <translation>&quot;couplings&quot;, Eintrag %1 (%2, %3): Ein Spin koppelt nicht mit sich selbst.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): &quot;hz&quot; is not a finite number.</source>
        <translation>&quot;couplings&quot;, Eintrag %1 (%2, %3): &quot;hz&quot; ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): the pair is listed twice.</source>
        <translation>&quot;couplings&quot;, Eintrag %1 (%2, %3): Das Paar steht zweimal in der Liste.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 is not an object.</source>
        <translation>&quot;spins&quot;, Eintrag %1 ist kein Objekt.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;name&quot; is not a text.</source>
        <translation>&quot;spins&quot;, Eintrag %1: &quot;name&quot; ist kein Text.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;ppm&quot; is not a number.</source>
        <translation>&quot;spins&quot;, Eintrag %1: &quot;ppm&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;count&quot; must be a whole number from 1 to %2.</source>
        <translation>&quot;spins&quot;, Eintrag %1: &quot;count&quot; muss eine ganze Zahl von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;between&quot; must name two spins, [&quot;A&quot;, &quot;X&quot;].</source>
        <translation>&quot;couplings&quot;, Eintrag %1: &quot;between&quot; muss zwei Spins nennen, [&quot;A&quot;, &quot;X&quot;].</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;%2&quot; is not the name of one of the &quot;spins&quot;.</source>
        <translation>&quot;couplings&quot;, Eintrag %1: &quot;%2&quot; ist nicht der Name eines der &quot;spins&quot;.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;hz&quot; is not a number.</source>
        <translation>&quot;couplings&quot;, Eintrag %1: &quot;hz&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; is empty: a system has at least one spin.</source>
        <translation>&quot;spins&quot; ist leer: Ein System hat mindestens einen Spin.</translation>
    </message>
    <message>
        <source>&quot;spins&quot;: %1</source>
        <translation>&quot;spins&quot;: %1</translation>
    </message>
    <message>
        <source>&quot;spins&quot; must be a list of spins, [{&quot;name&quot;: &quot;A&quot;, &quot;ppm&quot;: 1.2, &quot;count&quot;: 3}].</source>
        <translation>&quot;spins&quot; muss eine Liste von Spins sein, [{&quot;name&quot;: &quot;A&quot;, &quot;ppm&quot;: 1.2, &quot;count&quot;: 3}].</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; must be a list, [{&quot;between&quot;: [&quot;A&quot;, &quot;X&quot;], &quot;hz&quot;: 7.1}].</source>
        <translation>&quot;couplings&quot; muss eine Liste sein, [{&quot;between&quot;: [&quot;A&quot;, &quot;X&quot;], &quot;hz&quot;: 7.1}].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has too many entries for a system of at most %2 nuclei.</source>
        <translation>&quot;%1&quot; hat zu viele Einträge für ein System von höchstens %2 Kernen.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is not a finite number.</source>
        <translation>%1 ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 muss eine Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>&quot;lineShape&quot; must be one of designed, lorentzian, gaussian and voigt.</source>
        <translation>&quot;lineShape&quot; muss designed, lorentzian, gaussian oder voigt sein.</translation>
    </message>
    <message>
        <source>&quot;system&quot; &quot;%1&quot; needs &quot;version&quot; 2.</source>
        <translation>&quot;system&quot; &quot;%1&quot; erfordert &quot;version&quot; 2.</translation>
    </message>
    <message>
        <source>&quot;system&quot; must be one of %1 and %2.</source>
        <translation>&quot;system&quot; muss eines von %1 und %2 sein.</translation>
    </message>
    <message>
        <source>The file is too large to be a parameter file.</source>
        <translation>Die Datei ist zu groß für eine Parameterdatei.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 at character %2.</source>
        <translation>Die Datei ist beschädigt: %1 bei Zeichen %2.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 at character %2, in the value of %3.</source>
        <translation>Die Datei ist beschädigt: %1 bei Zeichen %2, im Wert von %3.</translation>
    </message>
    <message>
        <source>The file is not a parameter file: it holds no JSON object.</source>
        <translation>Die Datei ist keine Parameterdatei: Sie enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The file is not a parameter file: &quot;format&quot; is not &quot;%1&quot;.</source>
        <translation>Die Datei ist keine Parameterdatei: &quot;format&quot; ist nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file was written by a newer program (&quot;version&quot; %1; this one reads %2).</source>
        <translation>Die Datei wurde von einer neueren Programmversion geschrieben (&quot;version&quot; %1; diese liest %2).</translation>
    </message>
    <message>
        <source>&quot;parameters&quot; is not an object.</source>
        <translation>&quot;parameters&quot; ist kein Objekt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket).</source>
        <translation>Es ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a parameter file.</source>
        <translation>„%1“ ist zu groß für eine Parameterdatei.</translation>
    </message>
    <message>
        <source>%1 is out of range.</source>
        <translation>%1 liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>it exists and is not a regular file (a device, a pipe or a socket)</source>
        <translation>Sie existiert und ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)</translation>
    </message>
    <message>
        <source>The file can only be opened once, for writing.</source>
        <translation>Die Datei kann nur einmal geöffnet werden, zum Schreiben.</translation>
    </message>
    <message>
        <source>It cannot be replaced: %1.</source>
        <translation>Sie kann nicht ersetzt werden: %1.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The picture could not be drawn.</source>
        <translation>Das Bild konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The spectrometer frequency must be above 0 MHz.</source>
        <translation>Die Spektrometerfrequenz muss über 0 MHz liegen.</translation>
    </message>
    <message>
        <source>The range must run from a higher to a lower ppm.</source>
        <translation>Der Bereich muss von einem höheren zu einem niedrigeren ppm-Wert verlaufen.</translation>
    </message>
    <message>
        <source>The line width must be 0.01 to 100 Hz and the mix 0 to 1.</source>
        <translation>Die Linienbreite muss 0.01 bis 100 Hz betragen und die Mischung 0 bis 1.</translation>
    </message>
    <message>
        <source>The curve needs 2 to %1 points.</source>
        <translation>Die Kurve braucht 2 bis %1 Punkte.</translation>
    </message>
    <message>
        <source>The curve could not be sampled.</source>
        <translation>Die Kurve konnte nicht abgetastet werden.</translation>
    </message>
    <message>
        <source>The curve cannot be written as CSV.</source>
        <translation>Die Kurve kann nicht als CSV geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Fit</name>
    <message>
        <source>The custom system has no parameter %1 (it has %2).</source>
        <translation>Das eigene System hat keinen Parameter %1 (es hat %2).</translation>
    </message>
    <message>
        <source>The %1 system has no parameter %2 (it has %3).</source>
        <translation>Das System %1 hat keinen Parameter %2 (es hat %3).</translation>
    </message>
    <message>
        <source>The line width must be 0.01 to 100 Hz and the Lorentzian fraction 0 to 1.</source>
        <translation>Die Linienbreite muss 0.01 bis 100 Hz betragen und der Lorentz-Anteil 0 bis 1.</translation>
    </message>
    <message>
        <source>The parameter %1 sets nothing in the spin system, or more than one kind of value.</source>
        <translation>Der Parameter %1 setzt nichts im Spinsystem oder mehr als eine Art von Wert.</translation>
    </message>
    <message>
        <source>The parameter %1 has no usable start value.</source>
        <translation>Der Parameter %1 hat keinen brauchbaren Startwert.</translation>
    </message>
    <message>
        <source>No range of the spectrum is chosen to fit.</source>
        <translation>Es ist kein Bereich des Spektrums für die Anpassung gewählt.</translation>
    </message>
    <message>
        <source>The chosen ranges hold too few measured points for the free parameters.</source>
        <translation>Die gewählten Bereiche enthalten zu wenige Messpunkte für die freien Parameter.</translation>
    </message>
    <message>
        <source>The fit did not converge within %1 iterations.</source>
        <translation>Die Anpassung ist in %1 Iterationen nicht konvergiert.</translation>
    </message>
    <message>
        <source>The fit ran to values the spin system cannot take.</source>
        <translation>Die Anpassung lief zu Werten, die das Spinsystem nicht annehmen kann.</translation>
    </message>
    <message>
        <source>The fit was cancelled.</source>
        <translation>Die Anpassung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>LineShapeMenu</name>
    <message>
        <source>Line &amp;Shape</source>
        <translation>Linien&amp;form</translation>
    </message>
    <message>
        <source>Export Spectrum</source>
        <translation>Spektrum exportieren</translation>
    </message>
    <message>
        <source>JCAMP-DX spectrum (*.jdx *.dx);;CSV curve (*.csv)</source>
        <translation>JCAMP-DX-Spektrum (*.jdx *.dx);;CSV-Kurve (*.csv)</translation>
    </message>
    <message>
        <source>The spectrum could not be exported as &quot;%1&quot;.

%2</source>
        <translation>Das Spektrum konnte nicht als „%1“ exportiert werden.

%2</translation>
    </message>
    <message>
        <source>Export Spectrum…</source>
        <translation>Spektrum exportieren…</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <translation>&amp;Vorgegeben</translation>
    </message>
    <message>
        <source>&amp;Lorentzian</source>
        <translation>&amp;Lorentz</translation>
    </message>
    <message>
        <source>&amp;Gaussian</source>
        <translation>&amp;Gauß</translation>
    </message>
    <message>
        <source>&amp;Pseudo-Voigt</source>
        <translation>&amp;Pseudo-Voigt</translation>
    </message>
</context>
<context>
    <name>Measured</name>
    <message>
        <source>the data line %1 holds the character &apos;%2&apos;, which no encoding allows</source>
        <translation>die Datenzeile %1 enthält das Zeichen „%2“, das keine Kodierung zulässt</translation>
    </message>
    <message>
        <source>the data line %1 holds the byte 0x%2, which no encoding allows</source>
        <translation>die Datenzeile %1 enthält das Byte 0x%2, das keine Kodierung zulässt</translation>
    </message>
    <message>
        <source>the data line %1 fails its Y check</source>
        <translation>die Datenzeile %1 besteht ihre Y-Prüfung nicht</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a difference (DIF) with no value before it</source>
        <translation>die Datenzeile %1 ist beschädigt: eine Differenz (DIF) ohne vorangehenden Wert</translation>
    </message>
    <message>
        <source>the data line %1 holds a value too large to represent</source>
        <translation>die Datenzeile %1 enthält einen Wert, der zu groß zum Darstellen ist</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) with no value before it</source>
        <translation>die Datenzeile %1 ist beschädigt: eine Wiederholungszahl (DUP) ohne vorangehenden Wert</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) follows another</source>
        <translation>die Datenzeile %1 ist beschädigt: eine Wiederholungszahl (DUP) folgt auf eine andere</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) of zero</source>
        <translation>die Datenzeile %1 ist beschädigt: eine Wiederholungszahl (DUP) von null</translation>
    </message>
    <message>
        <source>the data line %1 holds a number too long to read</source>
        <translation>die Datenzeile %1 enthält eine Zahl, die zu lang zum Lesen ist</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a decimal point in a compressed (ASDF) value</source>
        <translation>die Datenzeile %1 ist beschädigt: ein Dezimalpunkt in einem komprimierten Wert (ASDF)</translation>
    </message>
    <message>
        <source>the data line %1 does not begin with its X value</source>
        <translation>die Datenzeile %1 beginnt nicht mit ihrem X-Wert</translation>
    </message>
    <message>
        <source>the data line %1 fails its X check</source>
        <translation>die Datenzeile %1 besteht ihre X-Prüfung nicht</translation>
    </message>
    <message>
        <source>the data line %1 holds a number that cannot be read</source>
        <translation>die Datenzeile %1 enthält eine Zahl, die nicht lesbar ist</translation>
    </message>
    <message>
        <source>the data line %1 has a missing value (?)</source>
        <translation>in der Datenzeile %1 fehlt ein Wert (?)</translation>
    </message>
    <message>
        <source>the file holds more than %1 labelled data records, more than a spectrum file has</source>
        <translation>die Datei enthält mehr als %1 beschriftete Datensätze, mehr als eine Spektrendatei hat</translation>
    </message>
    <message>
        <source>not a JCAMP-DX file: it does not begin with ##TITLE=</source>
        <translation>keine JCAMP-DX-Datei: Sie beginnt nicht mit ##TITLE=</translation>
    </message>
    <message>
        <source>the file nests blocks more deeply than JCAMP-DX allows (line %1)</source>
        <translation>die Datei verschachtelt Blöcke tiefer, als JCAMP-DX erlaubt (Zeile %1)</translation>
    </message>
    <message>
        <source>the file is damaged: the ##END= on line %1 closes no block</source>
        <translation>die Datei ist beschädigt: Das ##END= in Zeile %1 schließt keinen Block</translation>
    </message>
    <message>
        <source>the file is truncated: it ends before ##END=</source>
        <translation>die Datei ist abgeschnitten: Sie endet vor ##END=</translation>
    </message>
    <message>
        <source>%1 lists more than %2 items, more than a spectrum file has</source>
        <translation>%1 führt mehr als %2 Einträge auf, mehr als eine Spektrendatei enthält</translation>
    </message>
    <message>
        <source>not a spectrum: this is a free induction decay (FID)</source>
        <translation>kein Spektrum: Dies ist ein freier Induktionszerfall (FID)</translation>
    </message>
    <message>
        <source>not an NMR spectrum: the file gives no ##DATA TYPE</source>
        <translation>kein NMR-Spektrum: Die Datei gibt keinen ##DATA TYPE an</translation>
    </message>
    <message>
        <source>not an NMR spectrum: ##DATA TYPE is %1</source>
        <translation>kein NMR-Spektrum: ##DATA TYPE ist %1</translation>
    </message>
    <message>
        <source>not a one-dimensional spectrum: this is a %1D spectrum</source>
        <translation>kein eindimensionales Spektrum: Dies ist ein %1D-Spektrum</translation>
    </message>
    <message>
        <source>not a ¹H spectrum: the nucleus is %1</source>
        <translation>kein ¹H-Spektrum: Der Kern ist %1</translation>
    </message>
    <message>
        <source>not a spectrum: the file holds only a peak table</source>
        <translation>kein Spektrum: Die Datei enthält nur eine Peakliste</translation>
    </message>
    <message>
        <source>the file holds no spectrum data (no ##XYDATA or ##NTUPLES)</source>
        <translation>die Datei enthält keine Spektrendaten (kein ##XYDATA oder ##NTUPLES)</translation>
    </message>
    <message>
        <source>the file gives no %1</source>
        <translation>die Datei gibt kein %1 an</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not a count of points</source>
        <translation>%1 ist keine Punktzahl</translation>
    </message>
    <message>
        <source>the file gives %1 points in %2, more than the %3 that can be read</source>
        <translation>die Datei gibt %1 Punkte in %2 an, mehr als die %3, die gelesen werden können</translation>
    </message>
    <message>
        <source>the file gives fewer than two points in %1</source>
        <translation>die Datei gibt weniger als zwei Punkte in %1 an</translation>
    </message>
    <message>
        <source>##.SHIFT REFERENCE cannot be read: it should give the kind, the compound, a point and its ppm</source>
        <translation>##.SHIFT REFERENCE ist nicht lesbar: Es sollte die Art, die Verbindung, einen Punkt und dessen ppm-Wert angeben</translation>
    </message>
    <message>
        <source>##.SHIFT REFERENCE names point %1, outside the spectrum&apos;s %2 points</source>
        <translation>##.SHIFT REFERENCE nennt den Punkt %1, außerhalb der %2 Punkte des Spektrums</translation>
    </message>
    <message>
        <source>the X axis is in %1, not in Hz or ppm</source>
        <translation>die X-Achse ist in %1, nicht in Hz oder ppm</translation>
    </message>
    <message>
        <source>##.OBSERVE FREQUENCY is not a frequency in MHz</source>
        <translation>##.OBSERVE FREQUENCY ist keine Frequenz in MHz</translation>
    </message>
    <message>
        <source>the file gives X in Hz but no ##.OBSERVE FREQUENCY to turn it into ppm</source>
        <translation>die Datei gibt X in Hz an, aber keine ##.OBSERVE FREQUENCY, um es in ppm umzurechnen</translation>
    </message>
    <message>
        <source>the X factor is zero</source>
        <translation>der X-Faktor ist null</translation>
    </message>
    <message>
        <source>the X axis has no width: the first and last points have the same X</source>
        <translation>die X-Achse hat keine Breite: Erster und letzter Punkt haben denselben X-Wert</translation>
    </message>
    <message>
        <source>the X axis is too wide to represent</source>
        <translation>die X-Achse ist zu breit, um sie darzustellen</translation>
    </message>
    <message>
        <source>the file gives %1 points in %2 but holds %3</source>
        <translation>die Datei gibt %1 Punkte in %2 an, enthält aber %3</translation>
    </message>
    <message>
        <source>the file&apos;s data expand to %1 points, more than the %2 a file of %3 bytes may hold</source>
        <translation>die Daten der Datei ergeben %1 Punkte, mehr als die %2, die eine Datei von %3 Bytes enthalten darf</translation>
    </message>
    <message>
        <source>the spectrum holds an intensity too large to represent</source>
        <translation>das Spektrum enthält eine Intensität, die zu groß zum Darstellen ist</translation>
    </message>
    <message>
        <source>the data form %1 of ##XYDATA is not read</source>
        <translation>die Datenform %1 von ##XYDATA wird nicht gelesen</translation>
    </message>
    <message>
        <source>the file holds only the imaginary part of the spectrum</source>
        <translation>die Datei enthält nur den Imaginärteil des Spektrums</translation>
    </message>
    <message>
        <source>the file gives no ##XUNITS</source>
        <translation>die Datei gibt keine ##XUNITS an</translation>
    </message>
    <message>
        <source>the file gives no ##NPOINTS</source>
        <translation>die Datei gibt kein ##NPOINTS an</translation>
    </message>
    <message>
        <source>the data table on line %1 names a variable that ##SYMBOL does not list</source>
        <translation>die Datentabelle in Zeile %1 nennt eine Variable, die ##SYMBOL nicht aufführt</translation>
    </message>
    <message>
        <source>the data table form %1 is not read</source>
        <translation>die Form der Datentabelle %1 wird nicht gelesen</translation>
    </message>
    <message>
        <source>the file&apos;s ##NTUPLES holds no page with the spectrum&apos;s real part</source>
        <translation>das ##NTUPLES der Datei enthält keine Seite mit dem Realteil des Spektrums</translation>
    </message>
    <message>
        <source>the file gives no ##UNITS for %1</source>
        <translation>die Datei gibt keine ##UNITS für %1 an</translation>
    </message>
    <message>
        <source>the file gives no ##FIRST and ##LAST for %1</source>
        <translation>die Datei gibt kein ##FIRST und ##LAST für %1 an</translation>
    </message>
    <message>
        <source>##FIRST or ##LAST of %1 is not a number</source>
        <translation>##FIRST oder ##LAST von %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>##FACTOR of %1 is not a number</source>
        <translation>##FACTOR von %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>the file&apos;s ##NTUPLES gives no ##SYMBOL</source>
        <translation>das ##NTUPLES der Datei gibt kein ##SYMBOL an</translation>
    </message>
    <message>
        <source>the file gives no ##VAR_DIM for %1</source>
        <translation>die Datei gibt kein ##VAR_DIM für %1 an</translation>
    </message>
    <message>
        <source>the file holds no spectrum</source>
        <translation>die Datei enthält kein Spektrum</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>der Speicher reicht nicht aus, um die Datei zu lesen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is binary, not text</source>
        <translation>die Datei ist binär, kein Text</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a file that can be read: it is a folder or a device</source>
        <translation>keine lesbare Datei: Es ist ein Ordner oder ein Gerät</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the file is larger than 512 MB</source>
        <translation>die Datei ist größer als 512 MB</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the line %1 is not a pair of numbers (ppm, intensity)</source>
        <translation>die Zeile %1 ist kein Zahlenpaar (ppm, Intensität)</translation>
    </message>
    <message>
        <source>the text holds more than the %1 points that can be read</source>
        <translation>der Text enthält mehr als die %1 Punkte, die gelesen werden können</translation>
    </message>
    <message>
        <source>not a spectrum: the text holds no lines of two numbers (ppm, intensity)</source>
        <translation>kein Spektrum: Der Text enthält keine Zeilen mit zwei Zahlen (ppm, Intensität)</translation>
    </message>
    <message>
        <source>the text holds only one point</source>
        <translation>der Text enthält nur einen Punkt</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>AB Coupling Constant (Hz)</source>
        <translation>AB-Kopplungskonstante (Hz)</translation>
    </message>
    <message>
        <source>AX Coupling Constant (Hz)</source>
        <translation>AX-Kopplungskonstante (Hz)</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(Taste: Eingabe)</translation>
    </message>
    <message>
        <source>Shift of A (ppm)</source>
        <translation>Verschiebung von A (ppm)</translation>
    </message>
    <message>
        <source>Shift of B (ppm)</source>
        <translation>Verschiebung von B (ppm)</translation>
    </message>
    <message>
        <source>Shift of X (ppm)</source>
        <translation>Verschiebung von X (ppm)</translation>
    </message>
    <message>
        <source>Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts</source>
        <translation>Verschiebung von A oder der beiden B (ppm): das einzelne A liegt bei der größeren der beiden Verschiebungen</translation>
    </message>
    <message>
        <source>Shift of A (ppm): of A and B, the one at the larger shift couples to X with J(AX)</source>
        <translation>Verschiebung von A (ppm): von A und B koppelt der Kern mit der größeren Verschiebung mit J(AX) an X</translation>
    </message>
    <message>
        <source>Shift of B (ppm): of A and B, the one at the larger shift couples to X with J(AX)</source>
        <translation>Verschiebung von B (ppm): von A und B koppelt der Kern mit der größeren Verschiebung mit J(AX) an X</translation>
    </message>
    <message>
        <source>Shift of A and A&apos; (ppm)</source>
        <translation>Verschiebung von A und A&apos; (ppm)</translation>
    </message>
    <message>
        <source>Shift of X and X&apos; (ppm)</source>
        <translation>Verschiebung von X und X&apos; (ppm)</translation>
    </message>
    <message>
        <source>AB at 60 MHz</source>
        <translation>AB bei 60 MHz</translation>
    </message>
    <message>
        <source>AB at 400 MHz</source>
        <translation>AB bei 400 MHz</translation>
    </message>
    <message>
        <source>AB2 at 60 MHz</source>
        <translation>AB2 bei 60 MHz</translation>
    </message>
    <message>
        <source>ABX with a reversed sub-spectrum</source>
        <translation>ABX mit umgekehrtem Teilspektrum</translation>
    </message>
    <message>
        <source>para-Disubstituted benzene</source>
        <translation>para-disubstituiertes Benzol</translation>
    </message>
    <message>
        <source>A2X2 limit</source>
        <translation>A2X2-Grenzfall</translation>
    </message>
    <message>
        <source>∆v/J ≈ 1.7: a roofed quartet whose inner lines are the tallest</source>
        <translation>∆v/J ≈ 1.7: ein Quartett mit Dacheffekt, dessen innere Linien am höchsten sind</translation>
    </message>
    <message>
        <source>the same two protons at ∆v/J ≈ 11: nearly two first-order doublets</source>
        <translation>dieselben zwei Protonen bei ∆v/J ≈ 11: fast zwei Dubletts erster Ordnung</translation>
    </message>
    <message>
        <source>one proton A and two equivalent protons B at ∆v/J ≈ 1.7: eight lines</source>
        <translation>ein Proton A und zwei äquivalente Protonen B bei ∆v/J ≈ 1.7: acht Linien</translation>
    </message>
    <message>
        <source>AA&apos;XX&apos; (ortho 8.8, meta 2.3, para 0.4 Hz): two doublets with fine structure</source>
        <translation>AA&apos;XX&apos; (ortho 8.8, meta 2.3, para 0.4 Hz): zwei Dubletts mit Feinstruktur</translation>
    </message>
    <message>
        <source>|J(AX) − J(BX)|/2 exceeds the A–B separation: one ab quartet is reversed</source>
        <translation>|J(AX) − J(BX)|/2 übersteigt den A–B-Abstand: ein ab-Quartett ist umgekehrt</translation>
    </message>
    <message>
        <source>AA&apos;XX&apos; with J(AX) = J(AX&apos;): two 1:2:1 triplets, as in X–CH2–CH2–Y</source>
        <translation>AA&apos;XX&apos; mit J(AX) = J(AX&apos;): zwei 1:2:1-Tripletts, wie in X–CH2–CH2–Y</translation>
    </message>
    <message>
        <source>Ethyl group (bromoethane)</source>
        <translation>Ethylgruppe (Bromethan)</translation>
    </message>
    <message>
        <source>Isopropyl group (2-bromopropane)</source>
        <translation>Isopropylgruppe (2-Brompropan)</translation>
    </message>
    <message>
        <source>n-Propyl group (1-bromopropane)</source>
        <translation>n-Propylgruppe (1-Brompropan)</translation>
    </message>
    <message>
        <source>Vinyl group (styrene)</source>
        <translation>Vinylgruppe (Styrol)</translation>
    </message>
    <message>
        <source>ortho-Disubstituted benzene (1,2-dichlorobenzene)</source>
        <translation>ortho-disubstituiertes Benzol (1,2-Dichlorbenzol)</translation>
    </message>
    <message>
        <source>para-Disubstituted benzene (4-nitroanisole)</source>
        <translation>para-disubstituiertes Benzol (4-Nitroanisol)</translation>
    </message>
    <message>
        <source>Monosubstituted benzene (nitrobenzene)</source>
        <translation>Monosubstituiertes Benzol (Nitrobenzol)</translation>
    </message>
    <message>
        <source>The group %1 has %2 nuclei; a group holds 1 to %3.</source>
        <translation>Die Gruppe %1 hat %2 Kerne; eine Gruppe umfasst 1 bis %3.</translation>
    </message>
    <message>
        <source>The shift of the group %1 is not a number.</source>
        <translation>Die Verschiebung der Gruppe %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>The shift of the group %1 is beyond 10^12 Hz at this frequency.</source>
        <translation>Die Verschiebung der Gruppe %1 liegt bei dieser Frequenz jenseits von 10^12 Hz.</translation>
    </message>
    <message>
        <source>A coupling joins groups %1 and %2: it must join two different groups of the system.</source>
        <translation>Eine Kopplung verbindet die Gruppen %1 und %2: Sie muss zwei verschiedene Gruppen des Systems verbinden.</translation>
    </message>
    <message>
        <source>The coupling between %1 and %2 is not a number or beyond 10^12 Hz.</source>
        <translation>Die Kopplung zwischen %1 und %2 ist keine Zahl oder liegt jenseits von 10^12 Hz.</translation>
    </message>
    <message>
        <source>The coupling between %1 and %2 is given twice.</source>
        <translation>Die Kopplung zwischen %1 und %2 ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>The system has %1 nuclei; the exact solver takes at most %2.</source>
        <translation>Das System hat %1 Kerne; die exakte Lösung verarbeitet höchstens %2.</translation>
    </message>
    <message>
        <source>The system is too large for the exact solver: its largest block has %1 states, and at most %2 are solved (%3 separate nuclei; nuclei in groups of equivalent ones go further, up to %4).</source>
        <translation>Das System ist zu groß für die exakte Lösung: Sein größter Block hat %1 Zustände, gelöst werden höchstens %2 (%3 einzelne Kerne; Kerne in Gruppen äquivalenter Kerne reichen weiter, bis %4).</translation>
    </message>
    <message>
        <source>The system has no nuclei.</source>
        <translation>Das System hat keine Kerne.</translation>
    </message>
    <message>
        <source>The spectrometer frequency must be above 0 MHz.</source>
        <translation>Die Spektrometerfrequenz muss über 0 MHz liegen.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>%1 ppm   %2 Hz   height %3</source>
        <translation>%1 ppm   %2 Hz   Höhe %3</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels cannot be written.</source>
        <translation>Ein Bild von %1 x %2 Pixeln kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PlotOutput</name>
    <message>
        <source>%1 could not be printed: the printer could not be started.</source>
        <translation>%1 konnte nicht gedruckt werden: Der Drucker ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>%1 could not be printed to &quot;%2&quot;: the file could not be written.</source>
        <translation>%1 konnte nicht nach „%2“ gedruckt werden: Die Datei ließ sich nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 could not be printed: the printer stopped.</source>
        <translation>%1 konnte nicht gedruckt werden: Der Drucker hat angehalten.</translation>
    </message>
    <message>
        <source>The plot could not be saved: a picture of %1 x %2 pixels is too large. Make the plot window smaller.</source>
        <translation>Das Spektrum konnte nicht gespeichert werden: Ein Bild mit %1 x %2 Pixeln ist zu groß. Verkleinern Sie das Spektrumfenster.</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Spektrum speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Das Spektrum konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>Das Spektrum</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>&quot;%1&quot; could not be opened.

%2</source>
        <translation>„%1“ konnte nicht geöffnet werden.

%2</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>residual (measured − simulated)</source>
        <translation>Residuum (gemessen − simuliert)</translation>
    </message>
    <message>
        <source>, %1 MHz</source>
        <translation>, %1 MHz</translation>
    </message>
    <message>
        <source>exact (full quantum mechanics)</source>
        <translation>exakt (volle Quantenmechanik)</translation>
    </message>
</context>
<context>
    <name>Teaching</name>
    <message>
        <source>Not first order (%1, not above %2): no splitting tree</source>
        <translation>Nicht erster Ordnung (%1, nicht über %2): kein Aufspaltungsbaum</translation>
    </message>
</context>
<context>
    <name>Ui::DocumentModel</name>
    <message>
        <source>%1 NMR spectrum</source>
        <translation>%1-NMR-Spektrum</translation>
    </message>
</context>
<context>
    <name>Ui::PlotReading</name>
    <message>
        <source>Pointer position</source>
        <translation>Zeigerposition</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>Markierungen löschen</translation>
    </message>
    <message>
        <source>Measured Gain</source>
        <translation>Verstärkung der Messung</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use the Spectrum&apos;s Field</source>
        <translation>Feldstärke des Spektrums verwenden</translation>
    </message>
    <message>
        <source>Use the Spectrum&apos;s Field (%1 MHz)</source>
        <translation>Feldstärke des Spektrums verwenden (%1 MHz)</translation>
    </message>
    <message>
        <source>Measured at %1 MHz: &lt;a href=&quot;use&quot;&gt;use %2 MHz&lt;/a&gt;</source>
        <translation>Gemessen bei %1 MHz: &lt;a href=&quot;use&quot;&gt;%2 MHz verwenden&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Ui::Window1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Open Spectrum…</source>
        <translation>Spektrum öffnen…</translation>
    </message>
    <message>
        <source>Close Spectrum</source>
        <translation>Spektrum schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Spektrum speichern</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Show Parameters on Plot</source>
        <translation>Parameter im Spektrum zeigen</translation>
    </message>
    <message>
        <source>Show Exact Spectrum</source>
        <translation>Exaktes Spektrum zeigen</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Energieniveaus</translation>
    </message>
    <message>
        <source>Hide Spectrum</source>
        <translation>Spektrum ausblenden</translation>
    </message>
    <message>
        <source>Keep This Spectrum</source>
        <translation>Dieses Spektrum behalten</translation>
    </message>
    <message>
        <source>Clear Kept</source>
        <translation>Behaltene löschen</translation>
    </message>
    <message>
        <source>Play Sweep</source>
        <translation>Feld durchfahren</translation>
    </message>
    <message>
        <source>Play Shift Sweep</source>
        <translation>Verschiebung durchfahren</translation>
    </message>
    <message>
        <source>Stop Sweep</source>
        <translation>Felddurchlauf anhalten</translation>
    </message>
    <message>
        <source>Stop Shift Sweep</source>
        <translation>Verschiebungsdurchlauf anhalten</translation>
    </message>
    <message>
        <source>Stack Kept Spectra</source>
        <translation>Behaltene Spektren stapeln</translation>
    </message>
    <message>
        <source>Colour Sub-spectra</source>
        <translation>Teilspektren einfärben</translation>
    </message>
    <message>
        <source>Splitting Tree</source>
        <translation>Aufspaltungsbaum</translation>
    </message>
    <message>
        <source>Spectrum plot</source>
        <translation>Spektrendarstellung</translation>
    </message>
    <message>
        <source>The spectrum &quot;%1&quot; could not be opened: %2</source>
        <translation>Das Spektrum „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Open Spectrum</source>
        <translation>Spektrum öffnen</translation>
    </message>
    <message>
        <source>Spectra (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;All files (*)</source>
        <translation>Spektren (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Ui::WindowFit</name>
    <message>
        <source>%1 to %2 ppm</source>
        <translation>%1 bis %2 ppm</translation>
    </message>
    <message>
        <source>Fit to Measured Spectrum</source>
        <translation>An gemessenes Spektrum anpassen</translation>
    </message>
    <message>
        <source>Drag over the plot to add a range the fit compares (the wheel still zooms). Without a range it compares the region of the lines.</source>
        <translation>Ziehen Sie über das Spektrum, um einen Bereich hinzuzufügen, den die Anpassung vergleicht (das Mausrad zoomt weiterhin). Ohne Bereich wird die Region der Linien verglichen.</translation>
    </message>
    <message>
        <source>Ranges fitted</source>
        <translation>Angepasste Bereiche</translation>
    </message>
    <message>
        <source>&amp;Remove Range</source>
        <translation>Bereich &amp;entfernen</translation>
    </message>
    <message>
        <source>Parameters: tick those the fit may change</source>
        <translation>Parameter: die ankreuzen, die die Anpassung ändern darf</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>Tabelle &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(the region of the lines)</source>
        <translation>(die Region der Linien)</translation>
    </message>
    <message>
        <source>Open a measured spectrum (File &gt; Open Spectrum) to fit to.</source>
        <translation>Öffnen Sie ein gemessenes Spektrum (Datei &gt; Spektrum öffnen), an das angepasst wird.</translation>
    </message>
    <message>
        <source>Tick at least one parameter for the fit to change.</source>
        <translation>Kreuzen Sie mindestens einen Parameter an, den die Anpassung ändern darf.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Anpassung läuft…</translation>
    </message>
    <message>
        <source>Iteration %1, both spectra broadened by %2 Hz: R-factor %3 %</source>
        <translation>Iteration %1, beide Spektren um %2 Hz verbreitert: R-Faktor %3 %</translation>
    </message>
    <message>
        <source>Iteration %1, last stage (%2 stages): R-factor %3 %</source>
        <translation>Iteration %1, letzte Stufe (%2 Stufen): R-Faktor %3 %</translation>
    </message>
    <message>
        <source>Converged in %1 iterations, %2 s: R-factor %3 % over %4 points.</source>
        <translation>Konvergiert nach %1 Iterationen, %2 s: R-Faktor %3 % über %4 Punkte.</translation>
    </message>
    <message>
        <source> The data cannot determine %1.</source>
        <translation> Die Daten können %1 nicht bestimmen.</translation>
    </message>
    <message>
        <source> Edit &gt; Undo Fit returns to the start.</source>
        <translation> Bearbeiten &gt; Anpassung rückgängig kehrt zum Start zurück.</translation>
    </message>
    <message>
        <source>Cancelled: the start values are kept.</source>
        <translation>Abgebrochen: Die Startwerte bleiben erhalten.</translation>
    </message>
    <message>
        <source> The start values are kept.</source>
        <translation> Die Startwerte bleiben erhalten.</translation>
    </message>
    <message>
        <source>locked</source>
        <comment>a parameter the fit does not change</comment>
        <translation>fest</translation>
    </message>
    <message>
        <source>undetermined</source>
        <comment>a parameter the data cannot fix</comment>
        <translation>unbestimmt</translation>
    </message>
</context>
<context>
    <name>Ui::WindowIntro</name>
    <message>
        <source>, and </source>
        <comment>before the last of a list</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 
NMR Coupling</source>
        <translation>%1 
NMR-Kopplung</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(Taste: Eingabe)</translation>
    </message>
    <message>
        <source>This program plots NMR line spectra for type %1 coupling. Vary the chemical shift difference, coupling constant, line widths and instrument frequency to find the conditions necessary for first-order spectra (1:1 doublets, 1:2:1 triplets). For example, what should the relative sizes of the coupling constant and the chemical shift difference be?  Does a higher frequency instrument give a more first-order spectrum? 

An AB spectrum is that for two protons with different chemical shifts. An ABB spectrum is that for three protons where two have the same chemical shift. An ABX spectrum has two protons strongly coupled to each other and weakly coupled to a third. An AA&apos;XX&apos; spectrum lacks magnetic equivalence due to different spatial relations between set members so there can be additional coupling.</source>
        <translation>Dieses Programm zeichnet NMR-Linienspektren für Kopplungen vom Typ %1. Variieren Sie Verschiebungsdifferenz, Kopplungskonstante, Linienbreiten und Messfrequenz, um die Bedingungen für Spektren erster Ordnung (1:1-Dubletts, 1:2:1-Tripletts) zu finden. Wie groß sollten zum Beispiel Kopplungskonstante und Verschiebungsdifferenz im Verhältnis zueinander sein?  Liefert ein Gerät mit höherer Frequenz ein Spektrum, das eher erster Ordnung ist? 

Ein AB-Spektrum entsteht durch zwei Protonen mit unterschiedlicher chemischer Verschiebung. Ein ABB-Spektrum entsteht durch drei Protonen, von denen zwei dieselbe chemische Verschiebung haben. Im ABX-Spektrum sind zwei Protonen stark miteinander und schwach mit einem dritten gekoppelt. Einem AA&apos;XX&apos;-Spektrum fehlt die magnetische Äquivalenz, weil die Kerne einer Gruppe räumlich verschieden zu den anderen stehen; so kann es zusätzliche Kopplungen geben.</translation>
    </message>
    <message>
        <source>Copyright © 2025 the Vesmarq developers
Version %1  (64 bit) HiDPI.

%2.</source>
        <translation>Copyright © 2025 die Entwickler von Vesmarq
Version %1  (64 Bit) HiDPI.

%2.</translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation> dunkler Modus</translation>
    </message>
</context>
<context>
    <name>Ui::WindowLevels</name>
    <message>
        <source>Fz</source>
        <translation>Fz</translation>
    </message>
    <message>
        <source>%1 energy levels: too many to draw one by one (at most %2). The line list gives every line with the two levels of its transition.</source>
        <translation>%1 Energieniveaus: zu viele, um sie einzeln zu zeichnen (höchstens %2). Die Linienliste nennt jede Linie mit den beiden Niveaus ihres Übergangs.</translation>
    </message>
    <message>
        <source>%1 → %2  %3 ppm (%4 Hz), intensity %5</source>
        <translation>%1 → %2  %3 ppm (%4 Hz), Intensität %5</translation>
    </message>
    <message>
        <source>%1  Fz = %2  E = %3 Hz</source>
        <translation>%1  Fz = %2  E = %3 Hz</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Energieniveaus</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Save Picture…	</source>
        <translation>Bild speichern…	</translation>
    </message>
    <message>
        <source>Print…	</source>
        <translation>Drucken…	</translation>
    </message>
    <message>
        <source>Save Energy Levels</source>
        <translation>Energieniveaus speichern</translation>
    </message>
    <message>
        <source>Energy Levels.png</source>
        <translation>Energieniveaus.png</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The energy levels could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Die Energieniveaus konnten nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The energy levels</source>
        <translation>Die Energieniveaus</translation>
    </message>
</context>
<context>
    <name>Ui::WindowLineList</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Nucleus</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>exakt %1</translation>
    </message>
    <message>
        <source>Line List</source>
        <translation>Linienliste</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Show lines of intensity 0</source>
        <translation>Linien der Intensität 0 zeigen</translation>
    </message>
    <message>
        <source>Sorted by position, largest shift first. </source>
        <translation>Nach Lage sortiert, größte Verschiebung zuerst. </translation>
    </message>
    <message>
        <source>Sorted by position, largest shift first; the Line column keeps each line&apos;s number in the formula. </source>
        <translation>Nach Lage sortiert, größte Verschiebung zuerst; die Spalte Linie behält die Nummer jeder Linie in der Formel. </translation>
    </message>
    <message>
        <source>Intensities add up to the number of nuclei (%1), as in the exact spectrum; transitions go from the lower level to the upper.</source>
        <translation>Die Intensitäten ergeben zusammen die Zahl der Kerne (%1), wie im exakten Spektrum; Übergänge führen vom unteren zum oberen Niveau.</translation>
    </message>
    <message>
        <source>The exact lines differ from the closed form by up to %1 Hz in position and %2 % of the total intensity.</source>
        <translation>Die exakten Linien weichen von der geschlossenen Lösung um bis zu %1 Hz in der Lage und %2 % der Gesamtintensität ab.</translation>
    </message>
</context>
<context>
    <name>Ui::WindowParameters</name>
    <message>
        <source>Coupling constant (Hz)?</source>
        <translation>Kopplungskonstante (Hz)?</translation>
    </message>
    <message>
        <source>the spectrometer frequency must be above 0 MHz</source>
        <translation>die Spektrometerfrequenz muss über 0 MHz liegen</translation>
    </message>
    <message>
        <source>the scan width must be above 0 ppm</source>
        <translation>die Spektrenbreite muss über 0 ppm liegen</translation>
    </message>
    <message>
        <source>no proton absorbs beyond %1 ppm</source>
        <translation>kein Proton absorbiert jenseits von %1 ppm</translation>
    </message>
    <message>
        <source>read as %1: the rest is ignored</source>
        <translation>gelesen als %1: der Rest wird ignoriert</translation>
    </message>
    <message>
        <source>not a number: read as 0</source>
        <translation>keine Zahl: gelesen als 0</translation>
    </message>
    <message>
        <source>empty: read as 0</source>
        <translation>leer: gelesen als 0</translation>
    </message>
    <message>
        <source>No spectrum: the spectrometer frequency must be above 0 MHz.</source>
        <translation>Kein Spektrum: Die Spektrometerfrequenz muss über 0 MHz liegen.</translation>
    </message>
    <message>
        <source>No spectrum: a shift or coupling is not a finite number.</source>
        <translation>Kein Spektrum: Eine Verschiebung oder Kopplung ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>No spectrum in view: a shift lies beyond %1 ppm.</source>
        <translation>Kein Spektrum im Bild: Eine Verschiebung liegt jenseits von %1 ppm.</translation>
    </message>
    <message>
        <source>No spectrum: the scan width must be above 0 ppm.</source>
        <translation>Kein Spektrum: Die Spektrenbreite muss über 0 ppm liegen.</translation>
    </message>
    <message>
        <source>No spectrum: %1</source>
        <translation>Kein Spektrum: %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Chemical shifts for proton magnetic resonance range over about 12 ppm.</source>
        <translation>Chemische Verschiebungen von Protonen reichen über etwa 12 ppm.</translation>
    </message>
    <message>
        <source>Chemical shifts (ppm)?</source>
        <translation>Verschiebungen (ppm)?</translation>
    </message>
    <message>
        <source>Depending on the magnetic field, NMR spectrometers 
operate from 40 to 1200 MHz to achieve resonance.
.</source>
        <translation>Je nach Magnetfeld arbeiten NMR-Spektrometer 
bei 40 bis 1200 MHz, um Resonanz zu erreichen.
.</translation>
    </message>
    <message>
        <source>Proton proton coupling constants rarely exceed 20 Hz. 
Normal H-C-C-H coupling is 7 Hz.</source>
        <translation>H,H-Kopplungskonstanten übersteigen 
selten 20 Hz. H-C-C-H-Kopplung: meist 7 Hz.</translation>
    </message>
    <message>
        <source>Instrument Frequency (MHz)?</source>
        <translation>Messfrequenz (MHz)?</translation>
    </message>
    <message>
        <source>Spectral scan width (ppm)?</source>
        <translation>Spektrenbreite (ppm)?</translation>
    </message>
    <message>
        <source>The width chosen should include the highest chemical shift.</source>
        <translation>Die Breite sollte die größte chemische Verschiebung einschließen.</translation>
    </message>
    <message>
        <source>Press a button (or press return) 
to update the plot.</source>
        <translation>Knopf drücken (oder Eingabe) 
zeichnet das Spektrum neu.</translation>
    </message>
    <message>
        <source>Assumed large:</source>
        <translation>Groß gesetzt:</translation>
    </message>
    <message>
        <source>Line width?</source>
        <translation>Linienbreite?</translation>
    </message>
    <message>
        <source>Line widths in real spectra are inversely related to the lifetime of the excited state due to the Heisenberg uncertainty principle.</source>
        <translation>Nach der Unschärferelation ist die Linienbreite realer Spektren umgekehrt proportional zur Lebensdauer des angeregten Zustands.</translation>
    </message>
    <message>
        <source>Sweep the field: %1 to %2 MHz</source>
        <translation>Feld durchfahren: %1 bis %2 MHz</translation>
    </message>
    <message>
        <source>Full width at half height, 0.01 to 100 Hz</source>
        <translation>Halbwertsbreite, 0.01 bis 100 Hz</translation>
    </message>
    <message>
        <source>L. mix?</source>
        <translation>L.-Anteil?</translation>
    </message>
    <message>
        <source>The Lorentzian fraction of the pseudo-Voigt, 0 to 1</source>
        <translation>Lorentz-Anteil des Pseudo-Voigt-Profils, 0 bis 1</translation>
    </message>
    <message>
        <source>Width (Hz)?</source>
        <translation>Breite (Hz)?</translation>
    </message>
    <message>
        <source>Shift of A (ppm)</source>
        <translation>Verschiebung von A (ppm)</translation>
    </message>
    <message>
        <source>Shift of B (ppm)</source>
        <translation>Verschiebung von B (ppm)</translation>
    </message>
    <message>
        <source>Shift of X (ppm)</source>
        <translation>Verschiebung von X (ppm)</translation>
    </message>
    <message>
        <source>Instrument frequency (MHz)</source>
        <translation>Messfrequenz (MHz)</translation>
    </message>
    <message>
        <source>Spectral scan width (ppm)</source>
        <translation>Spektrenbreite (ppm)</translation>
    </message>
    <message>
        <source>Further coupling %1 (Hz)</source>
        <translation>Weitere Kopplung %1 (Hz)</translation>
    </message>
    <message>
        <source>Coupling constant J(%1) (Hz)</source>
        <translation>Kopplungskonstante J(%1) (Hz)</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Field sweep (MHz)</source>
        <translation>Felddurchlauf (MHz)</translation>
    </message>
    <message>
        <source>the spectrum is the exact one</source>
        <translation>das Spektrum ist das exakte</translation>
    </message>
    <message>
        <source>no exact spectrum for these values</source>
        <translation>kein exaktes Spektrum für diese Werte</translation>
    </message>
    <message>
        <source>exact differs by up to %1 Hz, %2 %%3</source>
        <translation>exakt weicht um bis zu %1 Hz, %2 % ab%3</translation>
    </message>
    <message>
        <source>%1, width at half height %2 Hz</source>
        <translation>%1, Halbwertsbreite %2 Hz</translation>
    </message>
    <message>
        <source>lines drawn as sticks</source>
        <translation>Linien als Striche gezeichnet</translation>
    </message>
    <message>
        <source>width at half height %1 Hz</source>
        <translation>Halbwertsbreite %1 Hz</translation>
    </message>
    <message>
        <source>: X is not far from A and B</source>
        <translation>: X liegt nicht weit von A und B</translation>
    </message>
    <message>
        <source>: the AB2 combination line</source>
        <translation>: die AB2-Kombinationslinie</translation>
    </message>
    <message>
        <source>: the closed form is 0/0 here</source>
        <translation>: die geschlossene Lösung ist hier 0/0</translation>
    </message>
    <message>
        <source>Lorentzian</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gauß</translation>
    </message>
    <message>
        <source>pseudo-Voigt</source>
        <translation>Pseudo-Voigt</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>The plot window&apos;s menus (Alt+F, Alt+E, Alt+V, Alt+T)</source>
        <translation>Die Menüs des Spektrumfensters (Alt+D, Alt+B, Alt+A, Alt+X)</translation>
    </message>
    <message>
        <source>The spectrum is of a spin system of your own: its shifts and couplings are set in the Spin System Editor (Ctrl+E). A system&apos;s button here returns to that system.</source>
        <translation>Das Spektrum gehört zu einem eigenen Spinsystem: Seine Verschiebungen und Kopplungen werden im Spinsystem-Editor (Strg+E) eingestellt. Eine Systemtaste hier kehrt zu diesem System zurück.</translation>
    </message>
</context>
<context>
    <name>Ui::WindowSpinEditor</name>
    <message>
        <source>too large a number</source>
        <translation>zu große Zahl</translation>
    </message>
    <message>
        <source>a number followed by other text</source>
        <translation>eine Zahl mit weiterem Text dahinter</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>Spin System</source>
        <translation>Spinsystem</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>One row per group of equivalent nuclei: name, shift in ppm, number of nuclei and its letter in the Pople name</source>
        <translation>Eine Zeile je Gruppe äquivalenter Kerne: Name, Verschiebung in ppm, Zahl der Kerne und ihr Buchstabe in der Pople-Bezeichnung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shift (ppm)</source>
        <translation>Verschiebung (ppm)</translation>
    </message>
    <message>
        <source>Nuclei</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>Couplings</source>
        <translation>Kopplungen</translation>
    </message>
    <message>
        <source>The coupling between each two groups in Hz; the matrix is symmetric and an empty cell means no coupling</source>
        <translation>Die Kopplung zwischen je zwei Gruppen in Hz; die Matrix ist symmetrisch, eine leere Zelle bedeutet keine Kopplung</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes</translation>
    </message>
    <message>
        <source>Spectrometer frequency in MHz</source>
        <translation>Spektrometerfrequenz in MHz</translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Group</source>
        <translation>Gruppe &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>State of the spectrum</source>
        <translation>Zustand des Spektrums</translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <translation>&amp;Ausgehend von:</translation>
    </message>
    <message>
        <source>Spectrometer (&amp;MHz):</source>
        <translation>Spektrometer (&amp;MHz):</translation>
    </message>
    <message>
        <source>Pople name:</source>
        <translation>Pople-Bezeichnung:</translation>
    </message>
    <message>
        <source>&amp;Groups of equivalent nuclei:</source>
        <translation>&amp;Gruppen äquivalenter Kerne:</translation>
    </message>
    <message>
        <source>&amp;Couplings (Hz):</source>
        <translation>&amp;Kopplungen (Hz):</translation>
    </message>
    <message>
        <source>the spectrometer frequency must be a whole number of MHz above 0</source>
        <translation>die Spektrometerfrequenz muss eine ganze Zahl von MHz über 0 sein</translation>
    </message>
    <message>
        <source>Spectrometer frequency: </source>
        <translation>Spektrometerfrequenz: </translation>
    </message>
    <message>
        <source>a group needs a name</source>
        <translation>eine Gruppe braucht einen Namen</translation>
    </message>
    <message>
        <source>another group has this name</source>
        <translation>eine andere Gruppe hat diesen Namen</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>no proton absorbs beyond %1 ppm</source>
        <translation>kein Proton absorbiert jenseits von %1 ppm</translation>
    </message>
    <message>
        <source>the number of nuclei must be a whole number from 1 to %1</source>
        <translation>die Zahl der Kerne muss eine ganze Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>too large a coupling</source>
        <translation>zu große Kopplung</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Name of group %1</source>
        <translation>Name der Gruppe %1</translation>
    </message>
    <message>
        <source>Shift of %1 in ppm</source>
        <translation>Verschiebung von %1 in ppm</translation>
    </message>
    <message>
        <source>Number of nuclei in %1</source>
        <translation>Zahl der Kerne in %1</translation>
    </message>
    <message>
        <source>Letter of %1 in the Pople name</source>
        <translation>Buchstabe von %1 in der Pople-Bezeichnung</translation>
    </message>
    <message>
        <source>%1 with itself</source>
        <translation>%1 mit sich selbst</translation>
    </message>
    <message>
        <source>Coupling %1–%2 in Hz</source>
        <translation>Kopplung %1–%2 in Hz</translation>
    </message>
    <message>
        <source>Pople name: none</source>
        <translation>Pople-Bezeichnung: keine</translation>
    </message>
    <message>
        <source>Pople name: </source>
        <translation>Pople-Bezeichnung: </translation>
    </message>
    <message>
        <source>Not applied: </source>
        <translation>Nicht übernommen: </translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups.</source>
        <translation>%1 Kerne in %2 Gruppen.</translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups</source>
        <translation>%1 Kerne in %2 Gruppen</translation>
    </message>
    <message>
        <source>%1: solving, %2 % done…</source>
        <translation>%1: wird berechnet, %2 % erledigt…</translation>
    </message>
    <message>
        <source>%1: solving…</source>
        <translation>%1: wird berechnet…</translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups: %3 lines.</source>
        <translation>%1 Kerne in %2 Gruppen: %3 Linien.</translation>
    </message>
</context>
<context>
    <name>Update::WindowDownload</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>The Vesmarq
team</source>
        <translation>Das Vesmarq-
Team</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Sie verwenden Version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>the %1 folder %2 cannot be written</source>
        <translation>in den Ordner %1 %2 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>der Server antwortete mit Status %1</translation>
    </message>
    <message>
        <source>the server did not say how large the archive is</source>
        <translation>der Server nannte die Größe des Archivs nicht</translation>
    </message>
    <message>
        <source>the archive is larger than %1</source>
        <translation>das Archiv ist größer als %1</translation>
    </message>
    <message>
        <source>the archive is longer than announced</source>
        <translation>das Archiv ist länger als angekündigt</translation>
    </message>
    <message>
        <source>the archive could not be written to %1</source>
        <translation>das Archiv konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>no data arrived for %1 seconds</source>
        <translation>seit %1 Sekunden kamen keine Daten</translation>
    </message>
    <message>
        <source>the archive arrived at less than %1 bytes a second</source>
        <translation>das Archiv kam mit weniger als %1 Byte pro Sekunde</translation>
    </message>
    <message>
        <source>the archive arrived incomplete</source>
        <translation>das Archiv kam unvollständig an</translation>
    </message>
    <message>
        <source>what arrived is not a complete zip archive</source>
        <translation>das Empfangene ist kein vollständiges ZIP-Archiv</translation>
    </message>
    <message>
        <source>the archive could not be named in %1</source>
        <translation>das Archiv konnte in %1 nicht benannt werden</translation>
    </message>
    <message>
        <source>Web connection was unsuccessful.</source>
        <translation>Die Internetverbindung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please check network or use a browser to access link.</source>
        <translation>Bitte prüfen Sie das Netzwerk oder öffnen Sie den Link im Browser.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.</source>
        <translation>Mit dem Aktualisierungslink stimmt etwas nicht.</translation>
    </message>
    <message>
        <source>Please use a browser to access link.</source>
        <translation>Bitte öffnen Sie den Link im Browser.</translation>
    </message>
    <message>
        <source>Downloading to desktop...</source>
        <translation>Wird auf den Schreibtisch heruntergeladen …</translation>
    </message>
    <message>
        <source>This window will close when finished.</source>
        <translation>Dieses Fenster schließt sich danach.</translation>
    </message>
    <message>
        <source>The newest version is %1.</source>
        <translation>Die neueste Version ist %1.</translation>
    </message>
    <message>
        <source>You are running version %1.</source>
        <translation>Sie verwenden Version %1.</translation>
    </message>
    <message>
        <source>Download latest version to desktop?</source>
        <translation>Neueste Version auf den Schreibtisch herunterladen?</translation>
    </message>
    <message>
        <source>You are running version %1</source>
        <translation>Sie verwenden Version %1,</translation>
    </message>
    <message>
        <source>which is newer than online %1.</source>
        <translation>die neuer ist als die online verfügbare %1.</translation>
    </message>
    <message>
        <source>This 64 bit version of Vesmarq is up to date.</source>
        <translation>Diese 64-Bit-Version von Vesmarq ist aktuell.</translation>
    </message>
    <message>
        <source>Currently running in dark mode.</source>
        <translation>Läuft derzeit im dunklen Modus.</translation>
    </message>
    <message>
        <source>Downloading to home folder...</source>
        <translation>Wird in den persönlichen Ordner heruntergeladen …</translation>
    </message>
    <message>
        <source>The archive was saved as %1</source>
        <translation>Das Archiv wurde als %1 gespeichert,</translation>
    </message>
    <message>
        <source>but could not be opened.</source>
        <translation>konnte aber nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The download failed: %1.</source>
        <translation>Der Download ist fehlgeschlagen: %1.</translation>
    </message>
</context>
</TS>
