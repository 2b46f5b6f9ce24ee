<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DocumentModel</name>
    <message>
        <source>%1 spectrum at %2 MHz: no lines</source>
        <translation>Spectre %1 à %2 MHz : aucune raie</translation>
    </message>
    <message>
        <source>%1 spectrum at %2 MHz, %3 lines: %4</source>
        <translation>Spectre %1 à %2 MHz, %3 raies : %4</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>Vesmarq parameters (*.vesmarq)</source>
        <translation>Paramètres Vesmarq (*.vesmarq)</translation>
    </message>
    <message>
        <source>Save Plot as SVG</source>
        <translation>Enregistrer le tracé en SVG</translation>
    </message>
    <message>
        <source>Save Plot as PDF</source>
        <translation>Enregistrer le tracé en PDF</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The plot could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Le tracé n’a pas pu être enregistré sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>The parameters cannot be saved: %1</source>
        <translation>Les paramètres ne peuvent pas être enregistrés : %1</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>The parameters could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Les paramètres n’ont pas pu être enregistrés sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>Open Parameters</source>
        <translation>Ouvrir des paramètres</translation>
    </message>
    <message>
        <source>Export Line List</source>
        <translation>Exporter la liste des raies</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>The line list could not be saved as &quot;%1&quot;.

%2</source>
        <translation>La liste des raies n’a pas pu être enregistrée sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer le menu</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>The measured spectrum &quot;%1&quot; stays behind the new lines (File &gt; Close Spectrum removes it).</source>
        <translation>Le spectre mesuré « %1 » reste derrière les nouvelles raies (Fichier &gt; Fermer le spectre le retire).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.

%2</source>
        <translation>« %1 » n’a pas pu être ouvert.

%2</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Save Plot as SVG…</source>
        <translation>Enregistrer le tracé en SVG…</translation>
    </message>
    <message>
        <source>Save Plot as PDF…</source>
        <translation>Enregistrer le tracé en PDF…</translation>
    </message>
    <message>
        <source>Export Line List…</source>
        <translation>Exporter la liste des raies…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Copy Plot</source>
        <translation>Copier le tracé</translation>
    </message>
    <message>
        <source>Spin System Editor…</source>
        <translation>Éditeur de système de spins…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Line List</source>
        <translation>Liste des raies</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Fit to Measured Spectrum…</source>
        <translation>Ajuster au spectre mesuré…</translation>
    </message>
    <message>
        <source>Undo Fit</source>
        <translation>Annuler l’ajustement</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): a name is 1 to %3 characters, letters, digits and primes (&apos;).</source>
        <translation>&quot;spins&quot;, entrée %1 (%2) : un nom compte de 1 à %3 caractères : lettres, chiffres et primes (&apos;).</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): the name is used twice.</source>
        <translation>&quot;spins&quot;, entrée %1 (%2) : le nom est utilisé deux fois.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): &quot;count&quot; must be a whole number from 1 to %3.</source>
        <translation>&quot;spins&quot;, entrée %1 (%2) : &quot;count&quot; doit être un nombre entier de 1 à %3.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): &quot;ppm&quot; is not a finite number.</source>
        <translation>&quot;spins&quot;, entrée %1 (%2) : &quot;ppm&quot; n’est pas un nombre fini.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: it names a spin that is not in &quot;spins&quot;.</source>
        <translation>&quot;couplings&quot;, entrée %1 : elle nomme un spin absent de &quot;spins&quot;.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): a spin does not couple with itself.</source>
        <translation>&quot;couplings&quot;, entrée %1 (%2, %3) : un spin ne se couple pas avec lui-même.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): &quot;hz&quot; is not a finite number.</source>
        <translation>&quot;couplings&quot;, entrée %1 (%2, %3) : &quot;hz&quot; n’est pas un nombre fini.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): the pair is listed twice.</source>
        <translation>&quot;couplings&quot;, entrée %1 (%2, %3) : la paire figure deux fois.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 is not an object.</source>
        <translation>&quot;spins&quot;, l’entrée %1 n’est pas un objet.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;name&quot; is not a text.</source>
        <translation>&quot;spins&quot;, entrée %1 : &quot;name&quot; n’est pas un texte.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;ppm&quot; is not a number.</source>
        <translation>&quot;spins&quot;, entrée %1 : &quot;ppm&quot; n’est pas un nombre.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;count&quot; must be a whole number from 1 to %2.</source>
        <translation>&quot;spins&quot;, entrée %1 : &quot;count&quot; doit être un nombre entier de 1 à %2.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;between&quot; must name two spins, [&quot;A&quot;, &quot;X&quot;].</source>
        <translation>&quot;couplings&quot;, entrée %1 : &quot;between&quot; doit nommer deux spins, [&quot;A&quot;, &quot;X&quot;].</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;%2&quot; is not the name of one of the &quot;spins&quot;.</source>
        <translation>&quot;couplings&quot;, entrée %1 : &quot;%2&quot; n’est le nom d’aucun des &quot;spins&quot;.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;hz&quot; is not a number.</source>
        <translation>&quot;couplings&quot;, entrée %1 : &quot;hz&quot; n’est pas un nombre.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; is empty: a system has at least one spin.</source>
        <translation>&quot;spins&quot; est vide : un système a au moins un spin.</translation>
    </message>
    <message>
        <source>&quot;spins&quot;: %1</source>
        <translation>&quot;spins&quot; : %1</translation>
    </message>
    <message>
        <source>&quot;spins&quot; must be a list of spins, [{&quot;name&quot;: &quot;A&quot;, &quot;ppm&quot;: 1.2, &quot;count&quot;: 3}].</source>
        <translation>&quot;spins&quot; doit être une liste de spins, [{&quot;name&quot;: &quot;A&quot;, &quot;ppm&quot;: 1.2, &quot;count&quot;: 3}].</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; must be a list, [{&quot;between&quot;: [&quot;A&quot;, &quot;X&quot;], &quot;hz&quot;: 7.1}].</source>
        <translation>&quot;couplings&quot; doit être une liste, [{&quot;between&quot;: [&quot;A&quot;, &quot;X&quot;], &quot;hz&quot;: 7.1}].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has too many entries for a system of at most %2 nuclei.</source>
        <translation>&quot;%1&quot; a trop d’entrées pour un système d’au plus %2 noyaux.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 n’est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is not a finite number.</source>
        <translation>%1 n’est pas un nombre fini.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 doit être un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 doit être un nombre de %2 à %3.</translation>
    </message>
    <message>
        <source>&quot;lineShape&quot; must be one of designed, lorentzian, gaussian and voigt.</source>
        <translation>&quot;lineShape&quot; doit valoir designed, lorentzian, gaussian ou voigt.</translation>
    </message>
    <message>
        <source>&quot;system&quot; &quot;%1&quot; needs &quot;version&quot; 2.</source>
        <translation>&quot;system&quot; &quot;%1&quot; exige &quot;version&quot; 2.</translation>
    </message>
    <message>
        <source>&quot;system&quot; must be one of %1 and %2.</source>
        <translation>&quot;system&quot; doit être l’un de %1 et %2.</translation>
    </message>
    <message>
        <source>The file is too large to be a parameter file.</source>
        <translation>Le fichier est trop volumineux pour être un fichier de paramètres.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 at character %2.</source>
        <translation>Le fichier est endommagé : %1 au caractère %2.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 at character %2, in the value of %3.</source>
        <translation>Le fichier est endommagé : %1 au caractère %2, dans la valeur de %3.</translation>
    </message>
    <message>
        <source>The file is not a parameter file: it holds no JSON object.</source>
        <translation>Le fichier n’est pas un fichier de paramètres : il ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <source>The file is not a parameter file: &quot;format&quot; is not &quot;%1&quot;.</source>
        <translation>Le fichier n’est pas un fichier de paramètres : &quot;format&quot; n’est pas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file was written by a newer program (&quot;version&quot; %1; this one reads %2).</source>
        <translation>Le fichier a été écrit par une version plus récente du programme (&quot;version&quot; %1 ; celle-ci lit %2).</translation>
    </message>
    <message>
        <source>&quot;parameters&quot; is not an object.</source>
        <translation>&quot;parameters&quot; n’est pas un objet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>« %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket).</source>
        <translation>ce n’est pas un fichier ordinaire (un périphérique, un tube ou un socket).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a parameter file.</source>
        <translation>« %1 » est trop volumineux pour être un fichier de paramètres.</translation>
    </message>
    <message>
        <source>%1 is out of range.</source>
        <translation>%1 est hors limites.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it exists and is not a regular file (a device, a pipe or a socket)</source>
        <translation>il existe et n’est pas un fichier ordinaire (un périphérique, un tube ou un socket)</translation>
    </message>
    <message>
        <source>The file can only be opened once, for writing.</source>
        <translation>Le fichier ne peut être ouvert qu’une fois, en écriture.</translation>
    </message>
    <message>
        <source>It cannot be replaced: %1.</source>
        <translation>Il ne peut pas être remplacé : %1.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The picture could not be drawn.</source>
        <translation>L’image n’a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>The spectrometer frequency must be above 0 MHz.</source>
        <translation>La fréquence du spectromètre doit être supérieure à 0 MHz.</translation>
    </message>
    <message>
        <source>The range must run from a higher to a lower ppm.</source>
        <translation>La plage doit aller d’un ppm plus élevé à un ppm plus bas.</translation>
    </message>
    <message>
        <source>The line width must be 0.01 to 100 Hz and the mix 0 to 1.</source>
        <translation>La largeur de raie doit être de 0.01 à 100 Hz et le mélange de 0 à 1.</translation>
    </message>
    <message>
        <source>The curve needs 2 to %1 points.</source>
        <translation>La courbe nécessite de 2 à %1 points.</translation>
    </message>
    <message>
        <source>The curve could not be sampled.</source>
        <translation>La courbe n’a pas pu être échantillonnée.</translation>
    </message>
    <message>
        <source>The curve cannot be written as CSV.</source>
        <translation>La courbe ne peut pas être écrite en CSV.</translation>
    </message>
</context>
<context>
    <name>Fit</name>
    <message>
        <source>The custom system has no parameter %1 (it has %2).</source>
        <translation>Le système personnalisé n’a pas de paramètre %1 (il a %2).</translation>
    </message>
    <message>
        <source>The %1 system has no parameter %2 (it has %3).</source>
        <translation>Le système %1 n’a pas de paramètre %2 (il a %3).</translation>
    </message>
    <message>
        <source>The line width must be 0.01 to 100 Hz and the Lorentzian fraction 0 to 1.</source>
        <translation>La largeur de raie doit être de 0.01 à 100 Hz et la fraction lorentzienne de 0 à 1.</translation>
    </message>
    <message>
        <source>The parameter %1 sets nothing in the spin system, or more than one kind of value.</source>
        <translation>Le paramètre %1 ne règle rien dans le système de spins, ou plus d’un type de valeur.</translation>
    </message>
    <message>
        <source>The parameter %1 has no usable start value.</source>
        <translation>Le paramètre %1 n’a pas de valeur de départ utilisable.</translation>
    </message>
    <message>
        <source>No range of the spectrum is chosen to fit.</source>
        <translation>Aucune plage du spectre n’est choisie pour l’ajustement.</translation>
    </message>
    <message>
        <source>The chosen ranges hold too few measured points for the free parameters.</source>
        <translation>Les plages choisies contiennent trop peu de points mesurés pour les paramètres libres.</translation>
    </message>
    <message>
        <source>The fit did not converge within %1 iterations.</source>
        <translation>L’ajustement n’a pas convergé en %1 itérations.</translation>
    </message>
    <message>
        <source>The fit ran to values the spin system cannot take.</source>
        <translation>L’ajustement a mené à des valeurs que le système de spins ne peut pas prendre.</translation>
    </message>
    <message>
        <source>The fit was cancelled.</source>
        <translation>L’ajustement a été annulé.</translation>
    </message>
</context>
<context>
    <name>LineShapeMenu</name>
    <message>
        <source>Line &amp;Shape</source>
        <translation>&amp;Forme des raies</translation>
    </message>
    <message>
        <source>Export Spectrum</source>
        <translation>Exporter le spectre</translation>
    </message>
    <message>
        <source>JCAMP-DX spectrum (*.jdx *.dx);;CSV curve (*.csv)</source>
        <translation>Spectre JCAMP-DX (*.jdx *.dx);;Courbe CSV (*.csv)</translation>
    </message>
    <message>
        <source>The spectrum could not be exported as &quot;%1&quot;.

%2</source>
        <translation>Le spectre n’a pas pu être exporté sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>Export Spectrum…</source>
        <translation>Exporter le spectre…</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <translation>&amp;D’origine</translation>
    </message>
    <message>
        <source>&amp;Lorentzian</source>
        <translation>&amp;Lorentzienne</translation>
    </message>
    <message>
        <source>&amp;Gaussian</source>
        <translation>&amp;Gaussienne</translation>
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
        <translation>la ligne de données %1 contient le caractère « %2 », qu’aucun codage n’autorise</translation>
    </message>
    <message>
        <source>the data line %1 holds the byte 0x%2, which no encoding allows</source>
        <translation>la ligne de données %1 contient l’octet 0x%2, qu’aucun codage n’autorise</translation>
    </message>
    <message>
        <source>the data line %1 fails its Y check</source>
        <translation>la ligne de données %1 échoue à sa vérification Y</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a difference (DIF) with no value before it</source>
        <translation>la ligne de données %1 est endommagée : une différence (DIF) sans valeur qui la précède</translation>
    </message>
    <message>
        <source>the data line %1 holds a value too large to represent</source>
        <translation>la ligne de données %1 contient une valeur trop grande pour être représentée</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) with no value before it</source>
        <translation>la ligne de données %1 est endommagée : un nombre de répétitions (DUP) sans valeur qui le précède</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) follows another</source>
        <translation>la ligne de données %1 est endommagée : un nombre de répétitions (DUP) en suit un autre</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) of zero</source>
        <translation>la ligne de données %1 est endommagée : un nombre de répétitions (DUP) nul</translation>
    </message>
    <message>
        <source>the data line %1 holds a number too long to read</source>
        <translation>la ligne de données %1 contient un nombre trop long pour être lu</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a decimal point in a compressed (ASDF) value</source>
        <translation>la ligne de données %1 est endommagée : un point décimal dans une valeur compressée (ASDF)</translation>
    </message>
    <message>
        <source>the data line %1 does not begin with its X value</source>
        <translation>la ligne de données %1 ne commence pas par sa valeur X</translation>
    </message>
    <message>
        <source>the data line %1 fails its X check</source>
        <translation>la ligne de données %1 échoue à sa vérification X</translation>
    </message>
    <message>
        <source>the data line %1 holds a number that cannot be read</source>
        <translation>la ligne de données %1 contient un nombre illisible</translation>
    </message>
    <message>
        <source>the data line %1 has a missing value (?)</source>
        <translation>il manque une valeur dans la ligne de données %1 (?)</translation>
    </message>
    <message>
        <source>the file holds more than %1 labelled data records, more than a spectrum file has</source>
        <translation>le fichier contient plus de %1 enregistrements étiquetés, plus qu’un fichier de spectre n’en a</translation>
    </message>
    <message>
        <source>not a JCAMP-DX file: it does not begin with ##TITLE=</source>
        <translation>ce n’est pas un fichier JCAMP-DX : il ne commence pas par ##TITLE=</translation>
    </message>
    <message>
        <source>the file nests blocks more deeply than JCAMP-DX allows (line %1)</source>
        <translation>le fichier imbrique des blocs plus profondément que JCAMP-DX ne le permet (ligne %1)</translation>
    </message>
    <message>
        <source>the file is damaged: the ##END= on line %1 closes no block</source>
        <translation>le fichier est endommagé : le ##END= de la ligne %1 ne ferme aucun bloc</translation>
    </message>
    <message>
        <source>the file is truncated: it ends before ##END=</source>
        <translation>le fichier est tronqué : il se termine avant ##END=</translation>
    </message>
    <message>
        <source>%1 lists more than %2 items, more than a spectrum file has</source>
        <translation>%1 énumère plus de %2 éléments, plus qu’un fichier de spectre n’en contient</translation>
    </message>
    <message>
        <source>not a spectrum: this is a free induction decay (FID)</source>
        <translation>ce n’est pas un spectre : c’est un signal de précession libre (FID)</translation>
    </message>
    <message>
        <source>not an NMR spectrum: the file gives no ##DATA TYPE</source>
        <translation>ce n’est pas un spectre RMN : le fichier ne donne pas de ##DATA TYPE</translation>
    </message>
    <message>
        <source>not an NMR spectrum: ##DATA TYPE is %1</source>
        <translation>ce n’est pas un spectre RMN : ##DATA TYPE vaut %1</translation>
    </message>
    <message>
        <source>not a one-dimensional spectrum: this is a %1D spectrum</source>
        <translation>ce n’est pas un spectre à une dimension : c’est un spectre %1D</translation>
    </message>
    <message>
        <source>not a ¹H spectrum: the nucleus is %1</source>
        <translation>ce n’est pas un spectre ¹H : le noyau est %1</translation>
    </message>
    <message>
        <source>not a spectrum: the file holds only a peak table</source>
        <translation>ce n’est pas un spectre : le fichier ne contient qu’une table de pics</translation>
    </message>
    <message>
        <source>the file holds no spectrum data (no ##XYDATA or ##NTUPLES)</source>
        <translation>le fichier ne contient aucune donnée de spectre (ni ##XYDATA ni ##NTUPLES)</translation>
    </message>
    <message>
        <source>the file gives no %1</source>
        <translation>le fichier ne donne pas de %1</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not a count of points</source>
        <translation>%1 n’est pas un nombre de points</translation>
    </message>
    <message>
        <source>the file gives %1 points in %2, more than the %3 that can be read</source>
        <translation>le fichier annonce %1 points dans %2, plus que les %3 qui peuvent être lus</translation>
    </message>
    <message>
        <source>the file gives fewer than two points in %1</source>
        <translation>le fichier annonce moins de deux points dans %1</translation>
    </message>
    <message>
        <source>##.SHIFT REFERENCE cannot be read: it should give the kind, the compound, a point and its ppm</source>
        <translation>##.SHIFT REFERENCE est illisible : il doit donner le type, le composé, un point et son déplacement en ppm</translation>
    </message>
    <message>
        <source>##.SHIFT REFERENCE names point %1, outside the spectrum&apos;s %2 points</source>
        <translation>##.SHIFT REFERENCE désigne le point %1, hors des %2 points du spectre</translation>
    </message>
    <message>
        <source>the X axis is in %1, not in Hz or ppm</source>
        <translation>l’axe X est en %1, ni en Hz ni en ppm</translation>
    </message>
    <message>
        <source>##.OBSERVE FREQUENCY is not a frequency in MHz</source>
        <translation>##.OBSERVE FREQUENCY n’est pas une fréquence en MHz</translation>
    </message>
    <message>
        <source>the file gives X in Hz but no ##.OBSERVE FREQUENCY to turn it into ppm</source>
        <translation>le fichier donne X en Hz mais pas de ##.OBSERVE FREQUENCY pour le convertir en ppm</translation>
    </message>
    <message>
        <source>the X factor is zero</source>
        <translation>le facteur X est nul</translation>
    </message>
    <message>
        <source>the X axis has no width: the first and last points have the same X</source>
        <translation>l’axe X n’a pas de largeur : le premier et le dernier point ont le même X</translation>
    </message>
    <message>
        <source>the X axis is too wide to represent</source>
        <translation>l’axe X est trop large pour être représenté</translation>
    </message>
    <message>
        <source>the file gives %1 points in %2 but holds %3</source>
        <translation>le fichier annonce %1 points dans %2 mais en contient %3</translation>
    </message>
    <message>
        <source>the file&apos;s data expand to %1 points, more than the %2 a file of %3 bytes may hold</source>
        <translation>les données du fichier se développent en %1 points, plus que les %2 qu’un fichier de %3 octets peut contenir</translation>
    </message>
    <message>
        <source>the spectrum holds an intensity too large to represent</source>
        <translation>le spectre contient une intensité trop grande pour être représentée</translation>
    </message>
    <message>
        <source>the data form %1 of ##XYDATA is not read</source>
        <translation>la forme de données %1 de ##XYDATA n’est pas lue</translation>
    </message>
    <message>
        <source>the file holds only the imaginary part of the spectrum</source>
        <translation>le fichier ne contient que la partie imaginaire du spectre</translation>
    </message>
    <message>
        <source>the file gives no ##XUNITS</source>
        <translation>le fichier ne donne pas de ##XUNITS</translation>
    </message>
    <message>
        <source>the file gives no ##NPOINTS</source>
        <translation>le fichier ne donne pas de ##NPOINTS</translation>
    </message>
    <message>
        <source>the data table on line %1 names a variable that ##SYMBOL does not list</source>
        <translation>la table de données de la ligne %1 nomme une variable que ##SYMBOL ne liste pas</translation>
    </message>
    <message>
        <source>the data table form %1 is not read</source>
        <translation>la forme de table de données %1 n’est pas lue</translation>
    </message>
    <message>
        <source>the file&apos;s ##NTUPLES holds no page with the spectrum&apos;s real part</source>
        <translation>le ##NTUPLES du fichier ne contient aucune page avec la partie réelle du spectre</translation>
    </message>
    <message>
        <source>the file gives no ##UNITS for %1</source>
        <translation>le fichier ne donne pas de ##UNITS pour %1</translation>
    </message>
    <message>
        <source>the file gives no ##FIRST and ##LAST for %1</source>
        <translation>le fichier ne donne pas de ##FIRST ni de ##LAST pour %1</translation>
    </message>
    <message>
        <source>##FIRST or ##LAST of %1 is not a number</source>
        <translation>##FIRST ou ##LAST de %1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>##FACTOR of %1 is not a number</source>
        <translation>##FACTOR de %1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>the file&apos;s ##NTUPLES gives no ##SYMBOL</source>
        <translation>le ##NTUPLES du fichier ne donne pas de ##SYMBOL</translation>
    </message>
    <message>
        <source>the file gives no ##VAR_DIM for %1</source>
        <translation>le fichier ne donne pas de ##VAR_DIM pour %1</translation>
    </message>
    <message>
        <source>the file holds no spectrum</source>
        <translation>le fichier ne contient aucun spectre</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>la mémoire ne suffit pas pour lire le fichier</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is binary, not text</source>
        <translation>le fichier est binaire, pas du texte</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>not a file that can be read: it is a folder or a device</source>
        <translation>ce n’est pas un fichier lisible : c’est un dossier ou un périphérique</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file is larger than 512 MB</source>
        <translation>le fichier dépasse 512 Mo</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the line %1 is not a pair of numbers (ppm, intensity)</source>
        <translation>la ligne %1 n’est pas une paire de nombres (ppm, intensité)</translation>
    </message>
    <message>
        <source>the text holds more than the %1 points that can be read</source>
        <translation>le texte contient plus que les %1 points qui peuvent être lus</translation>
    </message>
    <message>
        <source>not a spectrum: the text holds no lines of two numbers (ppm, intensity)</source>
        <translation>ce n’est pas un spectre : le texte ne contient aucune ligne de deux nombres (ppm, intensité)</translation>
    </message>
    <message>
        <source>the text holds only one point</source>
        <translation>le texte ne contient qu’un seul point</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>AB Coupling Constant (Hz)</source>
        <translation>Constante de couplage AB (Hz)</translation>
    </message>
    <message>
        <source>AX Coupling Constant (Hz)</source>
        <translation>Constante de couplage AX (Hz)</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(clavier = Entrée)</translation>
    </message>
    <message>
        <source>Shift of A (ppm)</source>
        <translation>Déplacement de A (ppm)</translation>
    </message>
    <message>
        <source>Shift of B (ppm)</source>
        <translation>Déplacement de B (ppm)</translation>
    </message>
    <message>
        <source>Shift of X (ppm)</source>
        <translation>Déplacement de X (ppm)</translation>
    </message>
    <message>
        <source>Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts</source>
        <translation>Déplacement de A ou des deux B (ppm) : le A unique se place au plus grand des deux déplacements</translation>
    </message>
    <message>
        <source>Shift of A (ppm): of A and B, the one at the larger shift couples to X with J(AX)</source>
        <translation>Déplacement de A (ppm) : de A et B, celui au plus grand déplacement se couple à X avec J(AX)</translation>
    </message>
    <message>
        <source>Shift of B (ppm): of A and B, the one at the larger shift couples to X with J(AX)</source>
        <translation>Déplacement de B (ppm) : de A et B, celui au plus grand déplacement se couple à X avec J(AX)</translation>
    </message>
    <message>
        <source>Shift of A and A&apos; (ppm)</source>
        <translation>Déplacement de A et A&apos; (ppm)</translation>
    </message>
    <message>
        <source>Shift of X and X&apos; (ppm)</source>
        <translation>Déplacement de X et X&apos; (ppm)</translation>
    </message>
    <message>
        <source>AB at 60 MHz</source>
        <translation>AB à 60 MHz</translation>
    </message>
    <message>
        <source>AB at 400 MHz</source>
        <translation>AB à 400 MHz</translation>
    </message>
    <message>
        <source>AB2 at 60 MHz</source>
        <translation>AB2 à 60 MHz</translation>
    </message>
    <message>
        <source>ABX with a reversed sub-spectrum</source>
        <translation>ABX avec un sous-spectre inversé</translation>
    </message>
    <message>
        <source>para-Disubstituted benzene</source>
        <translation>Benzène para-disubstitué</translation>
    </message>
    <message>
        <source>A2X2 limit</source>
        <translation>Cas limite A2X2</translation>
    </message>
    <message>
        <source>∆v/J ≈ 1.7: a roofed quartet whose inner lines are the tallest</source>
        <translation>∆v/J ≈ 1.7 : un quadruplet en toit dont les raies internes sont les plus hautes</translation>
    </message>
    <message>
        <source>the same two protons at ∆v/J ≈ 11: nearly two first-order doublets</source>
        <translation>les deux mêmes protons à ∆v/J ≈ 11 : presque deux doublets du premier ordre</translation>
    </message>
    <message>
        <source>one proton A and two equivalent protons B at ∆v/J ≈ 1.7: eight lines</source>
        <translation>un proton A et deux protons B équivalents à ∆v/J ≈ 1.7 : huit raies</translation>
    </message>
    <message>
        <source>AA&apos;XX&apos; (ortho 8.8, meta 2.3, para 0.4 Hz): two doublets with fine structure</source>
        <translation>AA&apos;XX&apos; (ortho 8.8, méta 2.3, para 0.4 Hz) : deux doublets avec structure fine</translation>
    </message>
    <message>
        <source>|J(AX) − J(BX)|/2 exceeds the A–B separation: one ab quartet is reversed</source>
        <translation>|J(AX) − J(BX)|/2 dépasse l’écart A–B : un quadruplet ab est inversé</translation>
    </message>
    <message>
        <source>AA&apos;XX&apos; with J(AX) = J(AX&apos;): two 1:2:1 triplets, as in X–CH2–CH2–Y</source>
        <translation>AA&apos;XX&apos; avec J(AX) = J(AX&apos;) : deux triplets 1:2:1, comme dans X–CH2–CH2–Y</translation>
    </message>
    <message>
        <source>Ethyl group (bromoethane)</source>
        <translation>Groupe éthyle (bromoéthane)</translation>
    </message>
    <message>
        <source>Isopropyl group (2-bromopropane)</source>
        <translation>Groupe isopropyle (2-bromopropane)</translation>
    </message>
    <message>
        <source>n-Propyl group (1-bromopropane)</source>
        <translation>Groupe n-propyle (1-bromopropane)</translation>
    </message>
    <message>
        <source>Vinyl group (styrene)</source>
        <translation>Groupe vinyle (styrène)</translation>
    </message>
    <message>
        <source>ortho-Disubstituted benzene (1,2-dichlorobenzene)</source>
        <translation>Benzène ortho-disubstitué (1,2-dichlorobenzène)</translation>
    </message>
    <message>
        <source>para-Disubstituted benzene (4-nitroanisole)</source>
        <translation>Benzène para-disubstitué (4-nitroanisole)</translation>
    </message>
    <message>
        <source>Monosubstituted benzene (nitrobenzene)</source>
        <translation>Benzène monosubstitué (nitrobenzène)</translation>
    </message>
    <message>
        <source>The group %1 has %2 nuclei; a group holds 1 to %3.</source>
        <translation>Le groupe %1 compte %2 noyaux ; un groupe en contient de 1 à %3.</translation>
    </message>
    <message>
        <source>The shift of the group %1 is not a number.</source>
        <translation>Le déplacement du groupe %1 n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The shift of the group %1 is beyond 10^12 Hz at this frequency.</source>
        <translation>Le déplacement du groupe %1 dépasse 10^12 Hz à cette fréquence.</translation>
    </message>
    <message>
        <source>A coupling joins groups %1 and %2: it must join two different groups of the system.</source>
        <translation>Un couplage relie les groupes %1 et %2 : il doit relier deux groupes différents du système.</translation>
    </message>
    <message>
        <source>The coupling between %1 and %2 is not a number or beyond 10^12 Hz.</source>
        <translation>Le couplage entre %1 et %2 n’est pas un nombre ou dépasse 10^12 Hz.</translation>
    </message>
    <message>
        <source>The coupling between %1 and %2 is given twice.</source>
        <translation>Le couplage entre %1 et %2 est donné deux fois.</translation>
    </message>
    <message>
        <source>The system has %1 nuclei; the exact solver takes at most %2.</source>
        <translation>Le système compte %1 noyaux ; le calcul exact en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The system is too large for the exact solver: its largest block has %1 states, and at most %2 are solved (%3 separate nuclei; nuclei in groups of equivalent ones go further, up to %4).</source>
        <translation>Le système est trop grand pour le calcul exact : son plus grand bloc compte %1 états, et au plus %2 sont résolus (%3 noyaux séparés ; des noyaux regroupés en noyaux équivalents vont plus loin, jusqu’à %4).</translation>
    </message>
    <message>
        <source>The system has no nuclei.</source>
        <translation>Le système n’a aucun noyau.</translation>
    </message>
    <message>
        <source>The spectrometer frequency must be above 0 MHz.</source>
        <translation>La fréquence du spectromètre doit être supérieure à 0 MHz.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>%1 ppm   %2 Hz   height %3</source>
        <translation>%1 ppm   %2 Hz   hauteur %3</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels cannot be written.</source>
        <translation>Une image de %1 x %2 pixels ne peut pas être écrite.</translation>
    </message>
</context>
<context>
    <name>PlotOutput</name>
    <message>
        <source>%1 could not be printed: the printer could not be started.</source>
        <translation>%1 n’a pas pu être imprimé : l’imprimante n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>%1 could not be printed to &quot;%2&quot;: the file could not be written.</source>
        <translation>%1 n’a pas pu être imprimé dans « %2 » : le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>%1 could not be printed: the printer stopped.</source>
        <translation>%1 n’a pas pu être imprimé : l’imprimante s’est arrêtée.</translation>
    </message>
    <message>
        <source>The plot could not be saved: a picture of %1 x %2 pixels is too large. Make the plot window smaller.</source>
        <translation>Le tracé n’a pas pu être enregistré : une image de %1 x %2 pixels est trop grande. Réduisez la fenêtre du tracé.</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Enregistrer le tracé</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Le tracé n’a pas pu être enregistré sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>Le tracé</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>&quot;%1&quot; could not be opened.

%2</source>
        <translation>« %1 » n’a pas pu être ouvert.

%2</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>residual (measured − simulated)</source>
        <translation>résidu (mesuré − simulé)</translation>
    </message>
    <message>
        <source>, %1 MHz</source>
        <translation>, %1 MHz</translation>
    </message>
    <message>
        <source>exact (full quantum mechanics)</source>
        <translation>exact (mécanique quantique complète)</translation>
    </message>
</context>
<context>
    <name>Teaching</name>
    <message>
        <source>Not first order (%1, not above %2): no splitting tree</source>
        <translation>Pas du premier ordre (%1, pas au-dessus de %2) : pas d’arbre de couplage</translation>
    </message>
</context>
<context>
    <name>Ui::DocumentModel</name>
    <message>
        <source>%1 NMR spectrum</source>
        <translation>Spectre RMN %1</translation>
    </message>
</context>
<context>
    <name>Ui::PlotReading</name>
    <message>
        <source>Pointer position</source>
        <translation>Position du pointeur</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>Effacer les repères</translation>
    </message>
    <message>
        <source>Measured Gain</source>
        <translation>Gain du spectre mesuré</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use the Spectrum&apos;s Field</source>
        <translation>Utiliser le champ du spectre</translation>
    </message>
    <message>
        <source>Use the Spectrum&apos;s Field (%1 MHz)</source>
        <translation>Utiliser le champ du spectre (%1 MHz)</translation>
    </message>
    <message>
        <source>Measured at %1 MHz: &lt;a href=&quot;use&quot;&gt;use %2 MHz&lt;/a&gt;</source>
        <translation>Mesuré à %1 MHz : &lt;a href=&quot;use&quot;&gt;utiliser %2 MHz&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Ui::Window1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open Spectrum…</source>
        <translation>Ouvrir un spectre…</translation>
    </message>
    <message>
        <source>Close Spectrum</source>
        <translation>Fermer le spectre</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Enregistrer le tracé</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Show Parameters on Plot</source>
        <translation>Afficher les paramètres sur le tracé</translation>
    </message>
    <message>
        <source>Show Exact Spectrum</source>
        <translation>Afficher le spectre exact</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Niveaux d’énergie</translation>
    </message>
    <message>
        <source>Hide Spectrum</source>
        <translation>Masquer le spectre</translation>
    </message>
    <message>
        <source>Keep This Spectrum</source>
        <translation>Conserver ce spectre</translation>
    </message>
    <message>
        <source>Clear Kept</source>
        <translation>Effacer les spectres conservés</translation>
    </message>
    <message>
        <source>Play Sweep</source>
        <translation>Balayer le champ</translation>
    </message>
    <message>
        <source>Play Shift Sweep</source>
        <translation>Balayer le déplacement</translation>
    </message>
    <message>
        <source>Stop Sweep</source>
        <translation>Arrêter le balayage</translation>
    </message>
    <message>
        <source>Stop Shift Sweep</source>
        <translation>Arrêter le balayage du déplacement</translation>
    </message>
    <message>
        <source>Stack Kept Spectra</source>
        <translation>Empiler les spectres conservés</translation>
    </message>
    <message>
        <source>Colour Sub-spectra</source>
        <translation>Colorer les sous-spectres</translation>
    </message>
    <message>
        <source>Splitting Tree</source>
        <translation>Arbre de couplage</translation>
    </message>
    <message>
        <source>Spectrum plot</source>
        <translation>Tracé du spectre</translation>
    </message>
    <message>
        <source>The spectrum &quot;%1&quot; could not be opened: %2</source>
        <translation>Le spectre « %1 » n’a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>Open Spectrum</source>
        <translation>Ouvrir un spectre</translation>
    </message>
    <message>
        <source>Spectra (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;All files (*)</source>
        <translation>Spectres (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Ui::WindowFit</name>
    <message>
        <source>%1 to %2 ppm</source>
        <translation>%1 à %2 ppm</translation>
    </message>
    <message>
        <source>Fit to Measured Spectrum</source>
        <translation>Ajuster au spectre mesuré</translation>
    </message>
    <message>
        <source>Drag over the plot to add a range the fit compares (the wheel still zooms). Without a range it compares the region of the lines.</source>
        <translation>Faites glisser sur le tracé pour ajouter une zone que l’ajustement compare (la molette zoome toujours). Sans zone, il compare la région des raies.</translation>
    </message>
    <message>
        <source>Ranges fitted</source>
        <translation>Zones ajustées</translation>
    </message>
    <message>
        <source>&amp;Remove Range</source>
        <translation>&amp;Retirer la zone</translation>
    </message>
    <message>
        <source>Parameters: tick those the fit may change</source>
        <translation>Paramètres : cochez ceux que l’ajustement peut modifier</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajusté</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copier le tableau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(the region of the lines)</source>
        <translation>(la région des raies)</translation>
    </message>
    <message>
        <source>Open a measured spectrum (File &gt; Open Spectrum) to fit to.</source>
        <translation>Ouvrez un spectre mesuré (Fichier &gt; Ouvrir un spectre) auquel ajuster.</translation>
    </message>
    <message>
        <source>Tick at least one parameter for the fit to change.</source>
        <translation>Cochez au moins un paramètre que l’ajustement peut modifier.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustement en cours…</translation>
    </message>
    <message>
        <source>Iteration %1, both spectra broadened by %2 Hz: R-factor %3 %</source>
        <translation>Itération %1, les deux spectres élargis de %2 Hz : facteur R %3 %</translation>
    </message>
    <message>
        <source>Iteration %1, last stage (%2 stages): R-factor %3 %</source>
        <translation>Itération %1, dernière étape (%2 étapes) : facteur R %3 %</translation>
    </message>
    <message>
        <source>Converged in %1 iterations, %2 s: R-factor %3 % over %4 points.</source>
        <translation>Convergé en %1 itérations, %2 s : facteur R %3 % sur %4 points.</translation>
    </message>
    <message>
        <source> The data cannot determine %1.</source>
        <translation> Les données ne peuvent pas déterminer %1.</translation>
    </message>
    <message>
        <source> Edit &gt; Undo Fit returns to the start.</source>
        <translation> Édition &gt; Annuler l’ajustement revient au départ.</translation>
    </message>
    <message>
        <source>Cancelled: the start values are kept.</source>
        <translation>Annulé : les valeurs de départ sont conservées.</translation>
    </message>
    <message>
        <source> The start values are kept.</source>
        <translation> Les valeurs de départ sont conservées.</translation>
    </message>
    <message>
        <source>locked</source>
        <comment>a parameter the fit does not change</comment>
        <translation>bloqué</translation>
    </message>
    <message>
        <source>undetermined</source>
        <comment>a parameter the data cannot fix</comment>
        <translation>indéterminé</translation>
    </message>
</context>
<context>
    <name>Ui::WindowIntro</name>
    <message>
        <source>, and </source>
        <comment>before the last of a list</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 
NMR Coupling</source>
        <translation>Couplage RMN 
%1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(clavier = Entrée)</translation>
    </message>
    <message>
        <source>This program plots NMR line spectra for type %1 coupling. Vary the chemical shift difference, coupling constant, line widths and instrument frequency to find the conditions necessary for first-order spectra (1:1 doublets, 1:2:1 triplets). For example, what should the relative sizes of the coupling constant and the chemical shift difference be?  Does a higher frequency instrument give a more first-order spectrum? 

An AB spectrum is that for two protons with different chemical shifts. An ABB spectrum is that for three protons where two have the same chemical shift. An ABX spectrum has two protons strongly coupled to each other and weakly coupled to a third. An AA&apos;XX&apos; spectrum lacks magnetic equivalence due to different spatial relations between set members so there can be additional coupling.</source>
        <translation>Ce programme trace les spectres de raies RMN des couplages de type %1. Faites varier la différence de déplacement chimique, la constante de couplage, la largeur des raies et la fréquence de l’appareil pour trouver les conditions d’un spectre du premier ordre (doublets 1:1, triplets 1:2:1). Par exemple, quel doit être le rapport entre la constante de couplage et la différence de déplacement chimique ?  Un appareil de plus haute fréquence donne-t-il un spectre plus proche du premier ordre ? 

Un spectre AB est celui de deux protons de déplacements chimiques différents. Un spectre ABB est celui de trois protons dont deux ont le même déplacement chimique. Un spectre ABX comporte deux protons fortement couplés entre eux et faiblement couplés à un troisième. Un spectre AA&apos;XX&apos; n’a pas d’équivalence magnétique, car les noyaux d’un même groupe n’ont pas la même disposition spatiale ; il peut donc y avoir des couplages supplémentaires.</translation>
    </message>
    <message>
        <source>Copyright © 2025 the Vesmarq developers
Version %1  (64 bit) HiDPI.

%2.</source>
        <translation>Copyright © 2025 les développeurs de Vesmarq
Version %1  (64 bits) HiDPI.

%2.</translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation> mode sombre</translation>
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
        <translation>%1 niveaux d’énergie : trop pour les dessiner un à un (au plus %2). La liste des raies donne chaque raie avec les deux niveaux de sa transition.</translation>
    </message>
    <message>
        <source>%1 → %2  %3 ppm (%4 Hz), intensity %5</source>
        <translation>%1 → %2  %3 ppm (%4 Hz), intensité %5</translation>
    </message>
    <message>
        <source>%1  Fz = %2  E = %3 Hz</source>
        <translation>%1  Fz = %2  E = %3 Hz</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Niveaux d’énergie</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Save Picture…	</source>
        <translation>Enregistrer l’image…	</translation>
    </message>
    <message>
        <source>Print…	</source>
        <translation>Imprimer…	</translation>
    </message>
    <message>
        <source>Save Energy Levels</source>
        <translation>Enregistrer les niveaux d’énergie</translation>
    </message>
    <message>
        <source>Energy Levels.png</source>
        <translation>Niveaux d’énergie.png</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The energy levels could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Les niveaux d’énergie n’ont pas pu être enregistrés sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>The energy levels</source>
        <translation>Les niveaux d’énergie</translation>
    </message>
</context>
<context>
    <name>Ui::WindowLineList</name>
    <message>
        <source>Line</source>
        <translation>Raie</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Nucleus</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>exacte %1</translation>
    </message>
    <message>
        <source>Line List</source>
        <translation>Liste des raies</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Show lines of intensity 0</source>
        <translation>Afficher les raies d’intensité 0</translation>
    </message>
    <message>
        <source>Sorted by position, largest shift first. </source>
        <translation>Triées par position, le plus grand déplacement d’abord. </translation>
    </message>
    <message>
        <source>Sorted by position, largest shift first; the Line column keeps each line&apos;s number in the formula. </source>
        <translation>Triées par position, le plus grand déplacement d’abord ; la colonne Raie garde le numéro de chaque raie dans la formule. </translation>
    </message>
    <message>
        <source>Intensities add up to the number of nuclei (%1), as in the exact spectrum; transitions go from the lower level to the upper.</source>
        <translation>Les intensités ont pour somme le nombre de noyaux (%1), comme dans le spectre exact ; les transitions vont du niveau inférieur au niveau supérieur.</translation>
    </message>
    <message>
        <source>The exact lines differ from the closed form by up to %1 Hz in position and %2 % of the total intensity.</source>
        <translation>Les raies exactes diffèrent de la forme analytique d’au plus %1 Hz en position et %2 % de l’intensité totale.</translation>
    </message>
</context>
<context>
    <name>Ui::WindowParameters</name>
    <message>
        <source>Coupling constant (Hz)?</source>
        <translation>Constante de couplage (Hz) ?</translation>
    </message>
    <message>
        <source>the spectrometer frequency must be above 0 MHz</source>
        <translation>la fréquence du spectromètre doit dépasser 0 MHz</translation>
    </message>
    <message>
        <source>the scan width must be above 0 ppm</source>
        <translation>la largeur spectrale doit dépasser 0 ppm</translation>
    </message>
    <message>
        <source>no proton absorbs beyond %1 ppm</source>
        <translation>aucun proton n’absorbe au-delà de %1 ppm</translation>
    </message>
    <message>
        <source>read as %1: the rest is ignored</source>
        <translation>lu comme %1 : le reste est ignoré</translation>
    </message>
    <message>
        <source>not a number: read as 0</source>
        <translation>pas un nombre : lu comme 0</translation>
    </message>
    <message>
        <source>empty: read as 0</source>
        <translation>vide : lu comme 0</translation>
    </message>
    <message>
        <source>No spectrum: the spectrometer frequency must be above 0 MHz.</source>
        <translation>Pas de spectre : la fréquence du spectromètre doit dépasser 0 MHz.</translation>
    </message>
    <message>
        <source>No spectrum: a shift or coupling is not a finite number.</source>
        <translation>Pas de spectre : un déplacement ou un couplage n’est pas un nombre fini.</translation>
    </message>
    <message>
        <source>No spectrum in view: a shift lies beyond %1 ppm.</source>
        <translation>Aucun spectre visible : un déplacement dépasse %1 ppm.</translation>
    </message>
    <message>
        <source>No spectrum: the scan width must be above 0 ppm.</source>
        <translation>Pas de spectre : la largeur spectrale doit dépasser 0 ppm.</translation>
    </message>
    <message>
        <source>No spectrum: %1</source>
        <translation>Pas de spectre : %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Chemical shifts for proton magnetic resonance range over about 12 ppm.</source>
        <translation>En RMN du proton, les déplacements chimiques couvrent environ 12 ppm.</translation>
    </message>
    <message>
        <source>Chemical shifts (ppm)?</source>
        <translation>Déplacements (ppm) ?</translation>
    </message>
    <message>
        <source>Depending on the magnetic field, NMR spectrometers 
operate from 40 to 1200 MHz to achieve resonance.
.</source>
        <translation>Selon le champ magnétique, les spectromètres RMN 
fonctionnent de 40 à 1200 MHz pour la résonance.
.</translation>
    </message>
    <message>
        <source>Proton proton coupling constants rarely exceed 20 Hz. 
Normal H-C-C-H coupling is 7 Hz.</source>
        <translation>Les couplages proton-proton dépassent 
rarement 20 Hz. H-C-C-H vaut en général 7 Hz.</translation>
    </message>
    <message>
        <source>Instrument Frequency (MHz)?</source>
        <translation>Fréquence RMN (MHz) ?</translation>
    </message>
    <message>
        <source>Spectral scan width (ppm)?</source>
        <translation>Largeur spectrale (ppm) ?</translation>
    </message>
    <message>
        <source>The width chosen should include the highest chemical shift.</source>
        <translation>La largeur doit inclure le plus grand déplacement chimique.</translation>
    </message>
    <message>
        <source>Press a button (or press return) 
to update the plot.</source>
        <translation>Cliquez un bouton (ou Entrée) 
pour mettre à jour le tracé.</translation>
    </message>
    <message>
        <source>Assumed large:</source>
        <translation>Supposé grand :</translation>
    </message>
    <message>
        <source>Line width?</source>
        <translation>Largeur de raie ?</translation>
    </message>
    <message>
        <source>Line widths in real spectra are inversely related to the lifetime of the excited state due to the Heisenberg uncertainty principle.</source>
        <translation>Selon le principe d’incertitude, la largeur des raies réelles est inversement liée à la durée de vie de l’état excité.</translation>
    </message>
    <message>
        <source>Sweep the field: %1 to %2 MHz</source>
        <translation>Balayer le champ : %1 à %2 MHz</translation>
    </message>
    <message>
        <source>Full width at half height, 0.01 to 100 Hz</source>
        <translation>Largeur à mi-hauteur, 0.01 à 100 Hz</translation>
    </message>
    <message>
        <source>L. mix?</source>
        <translation>Part L ?</translation>
    </message>
    <message>
        <source>The Lorentzian fraction of the pseudo-Voigt, 0 to 1</source>
        <translation>Fraction lorentzienne du pseudo-Voigt, 0 à 1</translation>
    </message>
    <message>
        <source>Width (Hz)?</source>
        <translation>Largeur (Hz) ?</translation>
    </message>
    <message>
        <source>Shift of A (ppm)</source>
        <translation>Déplacement de A (ppm)</translation>
    </message>
    <message>
        <source>Shift of B (ppm)</source>
        <translation>Déplacement de B (ppm)</translation>
    </message>
    <message>
        <source>Shift of X (ppm)</source>
        <translation>Déplacement de X (ppm)</translation>
    </message>
    <message>
        <source>Instrument frequency (MHz)</source>
        <translation>Fréquence de l’appareil (MHz)</translation>
    </message>
    <message>
        <source>Spectral scan width (ppm)</source>
        <translation>Largeur spectrale (ppm)</translation>
    </message>
    <message>
        <source>Further coupling %1 (Hz)</source>
        <translation>Couplage supplémentaire %1 (Hz)</translation>
    </message>
    <message>
        <source>Coupling constant J(%1) (Hz)</source>
        <translation>Constante de couplage J(%1) (Hz)</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Largeur de raie</translation>
    </message>
    <message>
        <source>Field sweep (MHz)</source>
        <translation>Balayage du champ (MHz)</translation>
    </message>
    <message>
        <source>the spectrum is the exact one</source>
        <translation>le spectre est le spectre exact</translation>
    </message>
    <message>
        <source>no exact spectrum for these values</source>
        <translation>pas de spectre exact pour ces valeurs</translation>
    </message>
    <message>
        <source>exact differs by up to %1 Hz, %2 %%3</source>
        <translation>l’exact diffère d’au plus %1 Hz, %2 %%3</translation>
    </message>
    <message>
        <source>%1, width at half height %2 Hz</source>
        <translation>%1, largeur à mi-hauteur %2 Hz</translation>
    </message>
    <message>
        <source>lines drawn as sticks</source>
        <translation>raies tracées en bâtons</translation>
    </message>
    <message>
        <source>width at half height %1 Hz</source>
        <translation>largeur à mi-hauteur %1 Hz</translation>
    </message>
    <message>
        <source>: X is not far from A and B</source>
        <translation> : X n’est pas loin de A et B</translation>
    </message>
    <message>
        <source>: the AB2 combination line</source>
        <translation> : la raie de combinaison AB2</translation>
    </message>
    <message>
        <source>: the closed form is 0/0 here</source>
        <translation> : la forme analytique vaut 0/0 ici</translation>
    </message>
    <message>
        <source>Lorentzian</source>
        <translation>lorentzienne</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>gaussienne</translation>
    </message>
    <message>
        <source>pseudo-Voigt</source>
        <translation>pseudo-Voigt</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>The plot window&apos;s menus (Alt+F, Alt+E, Alt+V, Alt+T)</source>
        <translation>Les menus de la fenêtre du spectre (Alt+F, Alt+D, Alt+A, Alt+O)</translation>
    </message>
    <message>
        <source>The spectrum is of a spin system of your own: its shifts and couplings are set in the Spin System Editor (Ctrl+E). A system&apos;s button here returns to that system.</source>
        <translation>Le spectre est celui d’un système de spins personnalisé : ses déplacements et couplages se règlent dans l’éditeur de système de spins (Ctrl+E). Un bouton de système ici revient à ce système.</translation>
    </message>
</context>
<context>
    <name>Ui::WindowSpinEditor</name>
    <message>
        <source>too large a number</source>
        <translation>nombre trop grand</translation>
    </message>
    <message>
        <source>a number followed by other text</source>
        <translation>un nombre suivi d’autre texte</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>Spin System</source>
        <translation>Système de spins</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>One row per group of equivalent nuclei: name, shift in ppm, number of nuclei and its letter in the Pople name</source>
        <translation>Une ligne par groupe de noyaux équivalents : nom, déplacement en ppm, nombre de noyaux et sa lettre dans la notation de Pople</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Shift (ppm)</source>
        <translation>Déplacement (ppm)</translation>
    </message>
    <message>
        <source>Nuclei</source>
        <translation>Noyaux</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre</translation>
    </message>
    <message>
        <source>Couplings</source>
        <translation>Couplages</translation>
    </message>
    <message>
        <source>The coupling between each two groups in Hz; the matrix is symmetric and an empty cell means no coupling</source>
        <translation>Le couplage entre deux groupes en Hz ; la matrice est symétrique et une case vide signifie aucun couplage</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Spectrometer frequency in MHz</source>
        <translation>Fréquence du spectromètre en MHz</translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Ajouter un groupe</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>&amp;Remove Group</source>
        <translation>&amp;Retirer le groupe</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Retirer le groupe</translation>
    </message>
    <message>
        <source>State of the spectrum</source>
        <translation>État du spectre</translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <translation>&amp;Partir de :</translation>
    </message>
    <message>
        <source>Spectrometer (&amp;MHz):</source>
        <translation>Spectromètre (&amp;MHz) :</translation>
    </message>
    <message>
        <source>Pople name:</source>
        <translation>Notation de Pople :</translation>
    </message>
    <message>
        <source>&amp;Groups of equivalent nuclei:</source>
        <translation>&amp;Groupes de noyaux équivalents :</translation>
    </message>
    <message>
        <source>&amp;Couplings (Hz):</source>
        <translation>&amp;Couplages (Hz) :</translation>
    </message>
    <message>
        <source>the spectrometer frequency must be a whole number of MHz above 0</source>
        <translation>la fréquence du spectromètre doit être un nombre entier de MHz supérieur à 0</translation>
    </message>
    <message>
        <source>Spectrometer frequency: </source>
        <translation>Fréquence du spectromètre : </translation>
    </message>
    <message>
        <source>a group needs a name</source>
        <translation>un groupe doit avoir un nom</translation>
    </message>
    <message>
        <source>another group has this name</source>
        <translation>un autre groupe porte ce nom</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>no proton absorbs beyond %1 ppm</source>
        <translation>aucun proton n’absorbe au-delà de %1 ppm</translation>
    </message>
    <message>
        <source>the number of nuclei must be a whole number from 1 to %1</source>
        <translation>le nombre de noyaux doit être un entier de 1 à %1</translation>
    </message>
    <message>
        <source>too large a coupling</source>
        <translation>couplage trop grand</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>groupe %1</translation>
    </message>
    <message>
        <source>Name of group %1</source>
        <translation>Nom du groupe %1</translation>
    </message>
    <message>
        <source>Shift of %1 in ppm</source>
        <translation>Déplacement de %1 en ppm</translation>
    </message>
    <message>
        <source>Number of nuclei in %1</source>
        <translation>Nombre de noyaux de %1</translation>
    </message>
    <message>
        <source>Letter of %1 in the Pople name</source>
        <translation>Lettre de %1 dans la notation de Pople</translation>
    </message>
    <message>
        <source>%1 with itself</source>
        <translation>%1 avec lui-même</translation>
    </message>
    <message>
        <source>Coupling %1–%2 in Hz</source>
        <translation>Couplage %1–%2 en Hz</translation>
    </message>
    <message>
        <source>Pople name: none</source>
        <translation>Notation de Pople : aucune</translation>
    </message>
    <message>
        <source>Pople name: </source>
        <translation>Notation de Pople : </translation>
    </message>
    <message>
        <source>Not applied: </source>
        <translation>Non appliqué : </translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups.</source>
        <translation>%1 noyaux en %2 groupes.</translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups</source>
        <translation>%1 noyaux en %2 groupes</translation>
    </message>
    <message>
        <source>%1: solving, %2 % done…</source>
        <translation>%1 : calcul en cours, %2 % effectués…</translation>
    </message>
    <message>
        <source>%1: solving…</source>
        <translation>%1 : calcul en cours…</translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups: %3 lines.</source>
        <translation>%1 noyaux en %2 groupes : %3 raies.</translation>
    </message>
</context>
<context>
    <name>Update::WindowDownload</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>The Vesmarq
team</source>
        <translation>L’équipe
Vesmarq</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Vous utilisez la version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>the %1 folder %2 cannot be written</source>
        <translation>le dossier %1 %2 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>le serveur a répondu avec l’état %1</translation>
    </message>
    <message>
        <source>the server did not say how large the archive is</source>
        <translation>le serveur n’a pas indiqué la taille de l’archive</translation>
    </message>
    <message>
        <source>the archive is larger than %1</source>
        <translation>l’archive dépasse %1</translation>
    </message>
    <message>
        <source>the archive is longer than announced</source>
        <translation>l’archive est plus longue qu’annoncé</translation>
    </message>
    <message>
        <source>the archive could not be written to %1</source>
        <translation>l’archive n’a pas pu être écrite dans %1</translation>
    </message>
    <message>
        <source>no data arrived for %1 seconds</source>
        <translation>aucune donnée reçue depuis %1 secondes</translation>
    </message>
    <message>
        <source>the archive arrived at less than %1 bytes a second</source>
        <translation>l’archive est arrivée à moins de %1 octets par seconde</translation>
    </message>
    <message>
        <source>the archive arrived incomplete</source>
        <translation>l’archive est arrivée incomplète</translation>
    </message>
    <message>
        <source>what arrived is not a complete zip archive</source>
        <translation>ce qui est arrivé n’est pas une archive zip complète</translation>
    </message>
    <message>
        <source>the archive could not be named in %1</source>
        <translation>l’archive n’a pas pu être nommée dans %1</translation>
    </message>
    <message>
        <source>Web connection was unsuccessful.</source>
        <translation>La connexion Internet a échoué.</translation>
    </message>
    <message>
        <source>Please check network or use a browser to access link.</source>
        <translation>Vérifiez le réseau ou ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.</source>
        <translation>Le lien de mise à jour pose problème.</translation>
    </message>
    <message>
        <source>Please use a browser to access link.</source>
        <translation>Ouvrez le lien dans un navigateur.</translation>
    </message>
    <message>
        <source>Downloading to desktop...</source>
        <translation>Téléchargement sur le bureau…</translation>
    </message>
    <message>
        <source>This window will close when finished.</source>
        <translation>Cette fenêtre se fermera à la fin.</translation>
    </message>
    <message>
        <source>The newest version is %1.</source>
        <translation>La version la plus récente est %1.</translation>
    </message>
    <message>
        <source>You are running version %1.</source>
        <translation>Vous utilisez la version %1.</translation>
    </message>
    <message>
        <source>Download latest version to desktop?</source>
        <translation>Télécharger la dernière version sur le bureau ?</translation>
    </message>
    <message>
        <source>You are running version %1</source>
        <translation>Vous utilisez la version %1,</translation>
    </message>
    <message>
        <source>which is newer than online %1.</source>
        <translation>plus récente que la version %1 en ligne.</translation>
    </message>
    <message>
        <source>This 64 bit version of Vesmarq is up to date.</source>
        <translation>Cette version 64 bits de Vesmarq est à jour.</translation>
    </message>
    <message>
        <source>Currently running in dark mode.</source>
        <translation>Fonctionne actuellement en mode sombre.</translation>
    </message>
    <message>
        <source>Downloading to home folder...</source>
        <translation>Téléchargement dans le dossier personnel…</translation>
    </message>
    <message>
        <source>The archive was saved as %1</source>
        <translation>L’archive a été enregistrée sous %1</translation>
    </message>
    <message>
        <source>but could not be opened.</source>
        <translation>mais n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The download failed: %1.</source>
        <translation>Le téléchargement a échoué : %1.</translation>
    </message>
</context>
</TS>
