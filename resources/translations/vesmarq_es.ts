<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DocumentModel</name>
    <message>
        <source>%1 spectrum at %2 MHz: no lines</source>
        <translation>Espectro %1 a %2 MHz: sin líneas</translation>
    </message>
    <message>
        <source>%1 spectrum at %2 MHz, %3 lines: %4</source>
        <translation>Espectro %1 a %2 MHz, %3 líneas: %4</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>Vesmarq parameters (*.vesmarq)</source>
        <translation>Parámetros de Vesmarq (*.vesmarq)</translation>
    </message>
    <message>
        <source>Save Plot as SVG</source>
        <translation>Guardar el gráfico como SVG</translation>
    </message>
    <message>
        <source>Save Plot as PDF</source>
        <translation>Guardar el gráfico como PDF</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The plot could not be saved as &quot;%1&quot;.

%2</source>
        <translation>No se pudo guardar el gráfico como «%1».

%2</translation>
    </message>
    <message>
        <source>The parameters cannot be saved: %1</source>
        <translation>No se pueden guardar los parámetros: %1</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Guardar los parámetros</translation>
    </message>
    <message>
        <source>The parameters could not be saved as &quot;%1&quot;.

%2</source>
        <translation>No se pudieron guardar los parámetros como «%1».

%2</translation>
    </message>
    <message>
        <source>Open Parameters</source>
        <translation>Abrir parámetros</translation>
    </message>
    <message>
        <source>Export Line List</source>
        <translation>Exportar la lista de líneas</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>The line list could not be saved as &quot;%1&quot;.

%2</source>
        <translation>No se pudo guardar la lista de líneas como «%1».

%2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Vaciar el menú</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>The measured spectrum &quot;%1&quot; stays behind the new lines (File &gt; Close Spectrum removes it).</source>
        <translation>El espectro medido «%1» queda detrás de las nuevas líneas (Archivo &gt; Cerrar espectro lo quita).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.

%2</source>
        <translation>No se pudo abrir «%1».

%2</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Save Plot as SVG…</source>
        <translation>Guardar el gráfico como SVG…</translation>
    </message>
    <message>
        <source>Save Plot as PDF…</source>
        <translation>Guardar el gráfico como PDF…</translation>
    </message>
    <message>
        <source>Export Line List…</source>
        <translation>Exportar la lista de líneas…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy Plot</source>
        <translation>Copiar el gráfico</translation>
    </message>
    <message>
        <source>Spin System Editor…</source>
        <translation>Editor del sistema de espín…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Line List</source>
        <translation>Lista de líneas</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Fit to Measured Spectrum…</source>
        <translation>Ajustar al espectro medido…</translation>
    </message>
    <message>
        <source>Undo Fit</source>
        <translation>Deshacer el ajuste</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): a name is 1 to %3 characters, letters, digits and primes (&apos;).</source>
        <translation>&quot;spins&quot;, entrada %1 (%2): un nombre tiene de 1 a %3 caracteres: letras, dígitos y primas (&apos;).</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): the name is used twice.</source>
        <translation>&quot;spins&quot;, entrada %1 (%2): el nombre se usa dos veces.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): &quot;count&quot; must be a whole number from 1 to %3.</source>
        <translation>&quot;spins&quot;, entrada %1 (%2): &quot;count&quot; debe ser un número entero de 1 a %3.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 (%2): &quot;ppm&quot; is not a finite number.</source>
        <translation>&quot;spins&quot;, entrada %1 (%2): &quot;ppm&quot; no es un número finito.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: it names a spin that is not in &quot;spins&quot;.</source>
        <translation>&quot;couplings&quot;, entrada %1: nombra un espín que no está en &quot;spins&quot;.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): a spin does not couple with itself.</source>
        <translation>&quot;couplings&quot;, entrada %1 (%2, %3): un espín no se acopla consigo mismo.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): &quot;hz&quot; is not a finite number.</source>
        <translation>&quot;couplings&quot;, entrada %1 (%2, %3): &quot;hz&quot; no es un número finito.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1 (%2, %3): the pair is listed twice.</source>
        <translation>&quot;couplings&quot;, entrada %1 (%2, %3): el par aparece dos veces.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1 is not an object.</source>
        <translation>&quot;spins&quot;, la entrada %1 no es un objeto.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;name&quot; is not a text.</source>
        <translation>&quot;spins&quot;, entrada %1: &quot;name&quot; no es un texto.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;ppm&quot; is not a number.</source>
        <translation>&quot;spins&quot;, entrada %1: &quot;ppm&quot; no es un número.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; entry %1: &quot;count&quot; must be a whole number from 1 to %2.</source>
        <translation>&quot;spins&quot;, entrada %1: &quot;count&quot; debe ser un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;between&quot; must name two spins, [&quot;A&quot;, &quot;X&quot;].</source>
        <translation>&quot;couplings&quot;, entrada %1: &quot;between&quot; debe nombrar dos espines, [&quot;A&quot;, &quot;X&quot;].</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;%2&quot; is not the name of one of the &quot;spins&quot;.</source>
        <translation>&quot;couplings&quot;, entrada %1: &quot;%2&quot; no es el nombre de ninguno de los &quot;spins&quot;.</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; entry %1: &quot;hz&quot; is not a number.</source>
        <translation>&quot;couplings&quot;, entrada %1: &quot;hz&quot; no es un número.</translation>
    </message>
    <message>
        <source>&quot;spins&quot; is empty: a system has at least one spin.</source>
        <translation>&quot;spins&quot; está vacío: un sistema tiene al menos un espín.</translation>
    </message>
    <message>
        <source>&quot;spins&quot;: %1</source>
        <translation>&quot;spins&quot;: %1</translation>
    </message>
    <message>
        <source>&quot;spins&quot; must be a list of spins, [{&quot;name&quot;: &quot;A&quot;, &quot;ppm&quot;: 1.2, &quot;count&quot;: 3}].</source>
        <translation>&quot;spins&quot; debe ser una lista de espines, [{&quot;name&quot;: &quot;A&quot;, &quot;ppm&quot;: 1.2, &quot;count&quot;: 3}].</translation>
    </message>
    <message>
        <source>&quot;couplings&quot; must be a list, [{&quot;between&quot;: [&quot;A&quot;, &quot;X&quot;], &quot;hz&quot;: 7.1}].</source>
        <translation>&quot;couplings&quot; debe ser una lista, [{&quot;between&quot;: [&quot;A&quot;, &quot;X&quot;], &quot;hz&quot;: 7.1}].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has too many entries for a system of at most %2 nuclei.</source>
        <translation>&quot;%1&quot; tiene demasiadas entradas para un sistema de %2 núcleos como máximo.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 no es un número.</translation>
    </message>
    <message>
        <source>%1 is not a finite number.</source>
        <translation>%1 no es un número finito.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 debe ser un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 debe ser un número de %2 a %3.</translation>
    </message>
    <message>
        <source>&quot;lineShape&quot; must be one of designed, lorentzian, gaussian and voigt.</source>
        <translation>&quot;lineShape&quot; debe ser designed, lorentzian, gaussian o voigt.</translation>
    </message>
    <message>
        <source>&quot;system&quot; &quot;%1&quot; needs &quot;version&quot; 2.</source>
        <translation>&quot;system&quot; &quot;%1&quot; requiere &quot;version&quot; 2.</translation>
    </message>
    <message>
        <source>&quot;system&quot; must be one of %1 and %2.</source>
        <translation>&quot;system&quot; debe ser uno de %1 y %2.</translation>
    </message>
    <message>
        <source>The file is too large to be a parameter file.</source>
        <translation>El archivo es demasiado grande para ser un archivo de parámetros.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 at character %2.</source>
        <translation>El archivo está dañado: %1 en el carácter %2.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 at character %2, in the value of %3.</source>
        <translation>El archivo está dañado: %1 en el carácter %2, en el valor de %3.</translation>
    </message>
    <message>
        <source>The file is not a parameter file: it holds no JSON object.</source>
        <translation>El archivo no es un archivo de parámetros: no contiene ningún objeto JSON.</translation>
    </message>
    <message>
        <source>The file is not a parameter file: &quot;format&quot; is not &quot;%1&quot;.</source>
        <translation>El archivo no es un archivo de parámetros: &quot;format&quot; no es &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file was written by a newer program (&quot;version&quot; %1; this one reads %2).</source>
        <translation>El archivo lo escribió una versión más reciente del programa (&quot;version&quot; %1; esta lee %2).</translation>
    </message>
    <message>
        <source>&quot;parameters&quot; is not an object.</source>
        <translation>&quot;parameters&quot; no es un objeto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>«%1» no se puede leer: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket).</source>
        <translation>no es un archivo normal (un dispositivo, una tubería o un socket).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a parameter file.</source>
        <translation>«%1» es demasiado grande para ser un archivo de parámetros.</translation>
    </message>
    <message>
        <source>%1 is out of range.</source>
        <translation>%1 está fuera de rango.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it exists and is not a regular file (a device, a pipe or a socket)</source>
        <translation>existe y no es un archivo normal (un dispositivo, una tubería o un socket)</translation>
    </message>
    <message>
        <source>The file can only be opened once, for writing.</source>
        <translation>El archivo solo se puede abrir una vez, para escritura.</translation>
    </message>
    <message>
        <source>It cannot be replaced: %1.</source>
        <translation>No se puede reemplazar: %1.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The picture could not be drawn.</source>
        <translation>No se pudo dibujar la imagen.</translation>
    </message>
    <message>
        <source>The spectrometer frequency must be above 0 MHz.</source>
        <translation>La frecuencia del espectrómetro debe ser mayor que 0 MHz.</translation>
    </message>
    <message>
        <source>The range must run from a higher to a lower ppm.</source>
        <translation>El intervalo debe ir de un ppm mayor a uno menor.</translation>
    </message>
    <message>
        <source>The line width must be 0.01 to 100 Hz and the mix 0 to 1.</source>
        <translation>La anchura de línea debe ser de 0.01 a 100 Hz y la mezcla de 0 a 1.</translation>
    </message>
    <message>
        <source>The curve needs 2 to %1 points.</source>
        <translation>La curva necesita de 2 a %1 puntos.</translation>
    </message>
    <message>
        <source>The curve could not be sampled.</source>
        <translation>No se pudo muestrear la curva.</translation>
    </message>
    <message>
        <source>The curve cannot be written as CSV.</source>
        <translation>La curva no se puede escribir como CSV.</translation>
    </message>
</context>
<context>
    <name>Fit</name>
    <message>
        <source>The custom system has no parameter %1 (it has %2).</source>
        <translation>El sistema personalizado no tiene el parámetro %1 (tiene %2).</translation>
    </message>
    <message>
        <source>The %1 system has no parameter %2 (it has %3).</source>
        <translation>El sistema %1 no tiene el parámetro %2 (tiene %3).</translation>
    </message>
    <message>
        <source>The line width must be 0.01 to 100 Hz and the Lorentzian fraction 0 to 1.</source>
        <translation>La anchura de línea debe ser de 0.01 a 100 Hz y la fracción lorentziana de 0 a 1.</translation>
    </message>
    <message>
        <source>The parameter %1 sets nothing in the spin system, or more than one kind of value.</source>
        <translation>El parámetro %1 no fija nada en el sistema de espines, o más de un tipo de valor.</translation>
    </message>
    <message>
        <source>The parameter %1 has no usable start value.</source>
        <translation>El parámetro %1 no tiene un valor inicial utilizable.</translation>
    </message>
    <message>
        <source>No range of the spectrum is chosen to fit.</source>
        <translation>No se ha elegido ningún intervalo del espectro para el ajuste.</translation>
    </message>
    <message>
        <source>The chosen ranges hold too few measured points for the free parameters.</source>
        <translation>Los intervalos elegidos contienen demasiado pocos puntos medidos para los parámetros libres.</translation>
    </message>
    <message>
        <source>The fit did not converge within %1 iterations.</source>
        <translation>El ajuste no convergió en %1 iteraciones.</translation>
    </message>
    <message>
        <source>The fit ran to values the spin system cannot take.</source>
        <translation>El ajuste llegó a valores que el sistema de espines no puede tomar.</translation>
    </message>
    <message>
        <source>The fit was cancelled.</source>
        <translation>El ajuste se canceló.</translation>
    </message>
</context>
<context>
    <name>LineShapeMenu</name>
    <message>
        <source>Line &amp;Shape</source>
        <translation>&amp;Forma de línea</translation>
    </message>
    <message>
        <source>Export Spectrum</source>
        <translation>Exportar el espectro</translation>
    </message>
    <message>
        <source>JCAMP-DX spectrum (*.jdx *.dx);;CSV curve (*.csv)</source>
        <translation>Espectro JCAMP-DX (*.jdx *.dx);;Curva CSV (*.csv)</translation>
    </message>
    <message>
        <source>The spectrum could not be exported as &quot;%1&quot;.

%2</source>
        <translation>No se pudo exportar el espectro como «%1».

%2</translation>
    </message>
    <message>
        <source>Export Spectrum…</source>
        <translation>Exportar el espectro…</translation>
    </message>
    <message>
        <source>&amp;Designed</source>
        <translation>&amp;Original</translation>
    </message>
    <message>
        <source>&amp;Lorentzian</source>
        <translation>&amp;Lorentziana</translation>
    </message>
    <message>
        <source>&amp;Gaussian</source>
        <translation>&amp;Gaussiana</translation>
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
        <translation>la línea de datos %1 contiene el carácter «%2», que ninguna codificación admite</translation>
    </message>
    <message>
        <source>the data line %1 holds the byte 0x%2, which no encoding allows</source>
        <translation>la línea de datos %1 contiene el byte 0x%2, que ninguna codificación admite</translation>
    </message>
    <message>
        <source>the data line %1 fails its Y check</source>
        <translation>la línea de datos %1 no supera su comprobación de Y</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a difference (DIF) with no value before it</source>
        <translation>la línea de datos %1 está dañada: una diferencia (DIF) sin ningún valor delante</translation>
    </message>
    <message>
        <source>the data line %1 holds a value too large to represent</source>
        <translation>la línea de datos %1 contiene un valor demasiado grande para representarlo</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) with no value before it</source>
        <translation>la línea de datos %1 está dañada: un recuento de repeticiones (DUP) sin ningún valor delante</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) follows another</source>
        <translation>la línea de datos %1 está dañada: un recuento de repeticiones (DUP) sigue a otro</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a repeat count (DUP) of zero</source>
        <translation>la línea de datos %1 está dañada: un recuento de repeticiones (DUP) igual a cero</translation>
    </message>
    <message>
        <source>the data line %1 holds a number too long to read</source>
        <translation>la línea de datos %1 contiene un número demasiado largo para leerlo</translation>
    </message>
    <message>
        <source>the data line %1 is damaged: a decimal point in a compressed (ASDF) value</source>
        <translation>la línea de datos %1 está dañada: un punto decimal en un valor comprimido (ASDF)</translation>
    </message>
    <message>
        <source>the data line %1 does not begin with its X value</source>
        <translation>la línea de datos %1 no empieza por su valor X</translation>
    </message>
    <message>
        <source>the data line %1 fails its X check</source>
        <translation>la línea de datos %1 no supera su comprobación de X</translation>
    </message>
    <message>
        <source>the data line %1 holds a number that cannot be read</source>
        <translation>la línea de datos %1 contiene un número que no se puede leer</translation>
    </message>
    <message>
        <source>the data line %1 has a missing value (?)</source>
        <translation>a la línea de datos %1 le falta un valor (?)</translation>
    </message>
    <message>
        <source>the file holds more than %1 labelled data records, more than a spectrum file has</source>
        <translation>el archivo contiene más de %1 registros etiquetados, más de los que tiene un archivo de espectro</translation>
    </message>
    <message>
        <source>not a JCAMP-DX file: it does not begin with ##TITLE=</source>
        <translation>no es un archivo JCAMP-DX: no empieza por ##TITLE=</translation>
    </message>
    <message>
        <source>the file nests blocks more deeply than JCAMP-DX allows (line %1)</source>
        <translation>el archivo anida bloques a más profundidad de la que permite JCAMP-DX (línea %1)</translation>
    </message>
    <message>
        <source>the file is damaged: the ##END= on line %1 closes no block</source>
        <translation>el archivo está dañado: el ##END= de la línea %1 no cierra ningún bloque</translation>
    </message>
    <message>
        <source>the file is truncated: it ends before ##END=</source>
        <translation>el archivo está truncado: termina antes de ##END=</translation>
    </message>
    <message>
        <source>%1 lists more than %2 items, more than a spectrum file has</source>
        <translation>%1 enumera más de %2 elementos, más de los que tiene un archivo de espectro</translation>
    </message>
    <message>
        <source>not a spectrum: this is a free induction decay (FID)</source>
        <translation>no es un espectro: es una caída libre de la inducción (FID)</translation>
    </message>
    <message>
        <source>not an NMR spectrum: the file gives no ##DATA TYPE</source>
        <translation>no es un espectro de RMN: el archivo no indica ##DATA TYPE</translation>
    </message>
    <message>
        <source>not an NMR spectrum: ##DATA TYPE is %1</source>
        <translation>no es un espectro de RMN: ##DATA TYPE es %1</translation>
    </message>
    <message>
        <source>not a one-dimensional spectrum: this is a %1D spectrum</source>
        <translation>no es un espectro unidimensional: es un espectro %1D</translation>
    </message>
    <message>
        <source>not a ¹H spectrum: the nucleus is %1</source>
        <translation>no es un espectro de ¹H: el núcleo es %1</translation>
    </message>
    <message>
        <source>not a spectrum: the file holds only a peak table</source>
        <translation>no es un espectro: el archivo solo contiene una tabla de picos</translation>
    </message>
    <message>
        <source>the file holds no spectrum data (no ##XYDATA or ##NTUPLES)</source>
        <translation>el archivo no contiene datos de espectro (ni ##XYDATA ni ##NTUPLES)</translation>
    </message>
    <message>
        <source>the file gives no %1</source>
        <translation>el archivo no indica %1</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is not a count of points</source>
        <translation>%1 no es un número de puntos</translation>
    </message>
    <message>
        <source>the file gives %1 points in %2, more than the %3 that can be read</source>
        <translation>el archivo indica %1 puntos en %2, más de los %3 que se pueden leer</translation>
    </message>
    <message>
        <source>the file gives fewer than two points in %1</source>
        <translation>el archivo indica menos de dos puntos en %1</translation>
    </message>
    <message>
        <source>##.SHIFT REFERENCE cannot be read: it should give the kind, the compound, a point and its ppm</source>
        <translation>##.SHIFT REFERENCE no se puede leer: debe indicar el tipo, el compuesto, un punto y su valor en ppm</translation>
    </message>
    <message>
        <source>##.SHIFT REFERENCE names point %1, outside the spectrum&apos;s %2 points</source>
        <translation>##.SHIFT REFERENCE indica el punto %1, fuera de los %2 puntos del espectro</translation>
    </message>
    <message>
        <source>the X axis is in %1, not in Hz or ppm</source>
        <translation>el eje X está en %1, no en Hz ni en ppm</translation>
    </message>
    <message>
        <source>##.OBSERVE FREQUENCY is not a frequency in MHz</source>
        <translation>##.OBSERVE FREQUENCY no es una frecuencia en MHz</translation>
    </message>
    <message>
        <source>the file gives X in Hz but no ##.OBSERVE FREQUENCY to turn it into ppm</source>
        <translation>el archivo da X en Hz pero no ##.OBSERVE FREQUENCY para convertirlo en ppm</translation>
    </message>
    <message>
        <source>the X factor is zero</source>
        <translation>el factor X es cero</translation>
    </message>
    <message>
        <source>the X axis has no width: the first and last points have the same X</source>
        <translation>el eje X no tiene anchura: el primer y el último punto tienen la misma X</translation>
    </message>
    <message>
        <source>the X axis is too wide to represent</source>
        <translation>el eje X es demasiado ancho para representarlo</translation>
    </message>
    <message>
        <source>the file gives %1 points in %2 but holds %3</source>
        <translation>el archivo indica %1 puntos en %2 pero contiene %3</translation>
    </message>
    <message>
        <source>the file&apos;s data expand to %1 points, more than the %2 a file of %3 bytes may hold</source>
        <translation>los datos del archivo se expanden a %1 puntos, más de los %2 que puede contener un archivo de %3 bytes</translation>
    </message>
    <message>
        <source>the spectrum holds an intensity too large to represent</source>
        <translation>el espectro contiene una intensidad demasiado grande para representarla</translation>
    </message>
    <message>
        <source>the data form %1 of ##XYDATA is not read</source>
        <translation>la forma de datos %1 de ##XYDATA no se lee</translation>
    </message>
    <message>
        <source>the file holds only the imaginary part of the spectrum</source>
        <translation>el archivo solo contiene la parte imaginaria del espectro</translation>
    </message>
    <message>
        <source>the file gives no ##XUNITS</source>
        <translation>el archivo no indica ##XUNITS</translation>
    </message>
    <message>
        <source>the file gives no ##NPOINTS</source>
        <translation>el archivo no indica ##NPOINTS</translation>
    </message>
    <message>
        <source>the data table on line %1 names a variable that ##SYMBOL does not list</source>
        <translation>la tabla de datos de la línea %1 nombra una variable que ##SYMBOL no enumera</translation>
    </message>
    <message>
        <source>the data table form %1 is not read</source>
        <translation>la forma de tabla de datos %1 no se lee</translation>
    </message>
    <message>
        <source>the file&apos;s ##NTUPLES holds no page with the spectrum&apos;s real part</source>
        <translation>el ##NTUPLES del archivo no contiene ninguna página con la parte real del espectro</translation>
    </message>
    <message>
        <source>the file gives no ##UNITS for %1</source>
        <translation>el archivo no indica ##UNITS para %1</translation>
    </message>
    <message>
        <source>the file gives no ##FIRST and ##LAST for %1</source>
        <translation>el archivo no indica ##FIRST ni ##LAST para %1</translation>
    </message>
    <message>
        <source>##FIRST or ##LAST of %1 is not a number</source>
        <translation>##FIRST o ##LAST de %1 no es un número</translation>
    </message>
    <message>
        <source>##FACTOR of %1 is not a number</source>
        <translation>##FACTOR de %1 no es un número</translation>
    </message>
    <message>
        <source>the file&apos;s ##NTUPLES gives no ##SYMBOL</source>
        <translation>el ##NTUPLES del archivo no indica ##SYMBOL</translation>
    </message>
    <message>
        <source>the file gives no ##VAR_DIM for %1</source>
        <translation>el archivo no indica ##VAR_DIM para %1</translation>
    </message>
    <message>
        <source>the file holds no spectrum</source>
        <translation>el archivo no contiene ningún espectro</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>no hay memoria suficiente para leer el archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is binary, not text</source>
        <translation>el archivo es binario, no de texto</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a file that can be read: it is a folder or a device</source>
        <translation>no es un archivo legible: es una carpeta o un dispositivo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the file is larger than 512 MB</source>
        <translation>el archivo ocupa más de 512 MB</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>el archivo no se puede abrir</translation>
    </message>
    <message>
        <source>the line %1 is not a pair of numbers (ppm, intensity)</source>
        <translation>la línea %1 no es un par de números (ppm, intensidad)</translation>
    </message>
    <message>
        <source>the text holds more than the %1 points that can be read</source>
        <translation>el texto contiene más de los %1 puntos que se pueden leer</translation>
    </message>
    <message>
        <source>not a spectrum: the text holds no lines of two numbers (ppm, intensity)</source>
        <translation>no es un espectro: el texto no contiene líneas de dos números (ppm, intensidad)</translation>
    </message>
    <message>
        <source>the text holds only one point</source>
        <translation>el texto solo contiene un punto</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>AB Coupling Constant (Hz)</source>
        <translation>Acoplamiento AB (Hz)</translation>
    </message>
    <message>
        <source>AX Coupling Constant (Hz)</source>
        <translation>Acoplamiento AX (Hz)</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(teclado = Intro)</translation>
    </message>
    <message>
        <source>Shift of A (ppm)</source>
        <translation>Desplazamiento de A (ppm)</translation>
    </message>
    <message>
        <source>Shift of B (ppm)</source>
        <translation>Desplazamiento de B (ppm)</translation>
    </message>
    <message>
        <source>Shift of X (ppm)</source>
        <translation>Desplazamiento de X (ppm)</translation>
    </message>
    <message>
        <source>Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts</source>
        <translation>Desplazamiento de A o de los dos B (ppm): el A único se sitúa en el mayor de los dos desplazamientos</translation>
    </message>
    <message>
        <source>Shift of A (ppm): of A and B, the one at the larger shift couples to X with J(AX)</source>
        <translation>Desplazamiento de A (ppm): de A y B, el de mayor desplazamiento se acopla con X mediante J(AX)</translation>
    </message>
    <message>
        <source>Shift of B (ppm): of A and B, the one at the larger shift couples to X with J(AX)</source>
        <translation>Desplazamiento de B (ppm): de A y B, el de mayor desplazamiento se acopla con X mediante J(AX)</translation>
    </message>
    <message>
        <source>Shift of A and A&apos; (ppm)</source>
        <translation>Desplazamiento de A y A&apos; (ppm)</translation>
    </message>
    <message>
        <source>Shift of X and X&apos; (ppm)</source>
        <translation>Desplazamiento de X y X&apos; (ppm)</translation>
    </message>
    <message>
        <source>AB at 60 MHz</source>
        <translation>AB a 60 MHz</translation>
    </message>
    <message>
        <source>AB at 400 MHz</source>
        <translation>AB a 400 MHz</translation>
    </message>
    <message>
        <source>AB2 at 60 MHz</source>
        <translation>AB2 a 60 MHz</translation>
    </message>
    <message>
        <source>ABX with a reversed sub-spectrum</source>
        <translation>ABX con un subespectro invertido</translation>
    </message>
    <message>
        <source>para-Disubstituted benzene</source>
        <translation>Benceno para-disustituido</translation>
    </message>
    <message>
        <source>A2X2 limit</source>
        <translation>Caso límite A2X2</translation>
    </message>
    <message>
        <source>∆v/J ≈ 1.7: a roofed quartet whose inner lines are the tallest</source>
        <translation>∆v/J ≈ 1.7: un cuadruplete con efecto tejado cuyas líneas internas son las más altas</translation>
    </message>
    <message>
        <source>the same two protons at ∆v/J ≈ 11: nearly two first-order doublets</source>
        <translation>los mismos dos protones con ∆v/J ≈ 11: casi dos dobletes de primer orden</translation>
    </message>
    <message>
        <source>one proton A and two equivalent protons B at ∆v/J ≈ 1.7: eight lines</source>
        <translation>un protón A y dos protones B equivalentes con ∆v/J ≈ 1.7: ocho líneas</translation>
    </message>
    <message>
        <source>AA&apos;XX&apos; (ortho 8.8, meta 2.3, para 0.4 Hz): two doublets with fine structure</source>
        <translation>AA&apos;XX&apos; (orto 8.8, meta 2.3, para 0.4 Hz): dos dobletes con estructura fina</translation>
    </message>
    <message>
        <source>|J(AX) − J(BX)|/2 exceeds the A–B separation: one ab quartet is reversed</source>
        <translation>|J(AX) − J(BX)|/2 supera la separación A–B: un cuadruplete ab está invertido</translation>
    </message>
    <message>
        <source>AA&apos;XX&apos; with J(AX) = J(AX&apos;): two 1:2:1 triplets, as in X–CH2–CH2–Y</source>
        <translation>AA&apos;XX&apos; con J(AX) = J(AX&apos;): dos tripletes 1:2:1, como en X–CH2–CH2–Y</translation>
    </message>
    <message>
        <source>Ethyl group (bromoethane)</source>
        <translation>Grupo etilo (bromoetano)</translation>
    </message>
    <message>
        <source>Isopropyl group (2-bromopropane)</source>
        <translation>Grupo isopropilo (2-bromopropano)</translation>
    </message>
    <message>
        <source>n-Propyl group (1-bromopropane)</source>
        <translation>Grupo n-propilo (1-bromopropano)</translation>
    </message>
    <message>
        <source>Vinyl group (styrene)</source>
        <translation>Grupo vinilo (estireno)</translation>
    </message>
    <message>
        <source>ortho-Disubstituted benzene (1,2-dichlorobenzene)</source>
        <translation>Benceno orto-disustituido (1,2-diclorobenceno)</translation>
    </message>
    <message>
        <source>para-Disubstituted benzene (4-nitroanisole)</source>
        <translation>Benceno para-disustituido (4-nitroanisol)</translation>
    </message>
    <message>
        <source>Monosubstituted benzene (nitrobenzene)</source>
        <translation>Benceno monosustituido (nitrobenceno)</translation>
    </message>
    <message>
        <source>The group %1 has %2 nuclei; a group holds 1 to %3.</source>
        <translation>El grupo %1 tiene %2 núcleos; un grupo contiene de 1 a %3.</translation>
    </message>
    <message>
        <source>The shift of the group %1 is not a number.</source>
        <translation>El desplazamiento del grupo %1 no es un número.</translation>
    </message>
    <message>
        <source>The shift of the group %1 is beyond 10^12 Hz at this frequency.</source>
        <translation>El desplazamiento del grupo %1 supera 10^12 Hz a esta frecuencia.</translation>
    </message>
    <message>
        <source>A coupling joins groups %1 and %2: it must join two different groups of the system.</source>
        <translation>Un acoplamiento une los grupos %1 y %2: debe unir dos grupos distintos del sistema.</translation>
    </message>
    <message>
        <source>The coupling between %1 and %2 is not a number or beyond 10^12 Hz.</source>
        <translation>El acoplamiento entre %1 y %2 no es un número o supera 10^12 Hz.</translation>
    </message>
    <message>
        <source>The coupling between %1 and %2 is given twice.</source>
        <translation>El acoplamiento entre %1 y %2 aparece dos veces.</translation>
    </message>
    <message>
        <source>The system has %1 nuclei; the exact solver takes at most %2.</source>
        <translation>El sistema tiene %1 núcleos; el cálculo exacto admite como máximo %2.</translation>
    </message>
    <message>
        <source>The system is too large for the exact solver: its largest block has %1 states, and at most %2 are solved (%3 separate nuclei; nuclei in groups of equivalent ones go further, up to %4).</source>
        <translation>El sistema es demasiado grande para el cálculo exacto: su bloque mayor tiene %1 estados y se resuelven como máximo %2 (%3 núcleos separados; los núcleos en grupos de núcleos equivalentes llegan más lejos, hasta %4).</translation>
    </message>
    <message>
        <source>The system has no nuclei.</source>
        <translation>El sistema no tiene núcleos.</translation>
    </message>
    <message>
        <source>The spectrometer frequency must be above 0 MHz.</source>
        <translation>La frecuencia del espectrómetro debe ser mayor que 0 MHz.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>%1 ppm   %2 Hz   height %3</source>
        <translation>%1 ppm   %2 Hz   altura %3</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels cannot be written.</source>
        <translation>No se puede escribir una imagen de %1 x %2 píxeles.</translation>
    </message>
</context>
<context>
    <name>PlotOutput</name>
    <message>
        <source>%1 could not be printed: the printer could not be started.</source>
        <translation>No se pudo imprimir %1: la impresora no pudo iniciarse.</translation>
    </message>
    <message>
        <source>%1 could not be printed to &quot;%2&quot;: the file could not be written.</source>
        <translation>No se pudo imprimir %1 en «%2»: no se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>%1 could not be printed: the printer stopped.</source>
        <translation>No se pudo imprimir %1: la impresora se detuvo.</translation>
    </message>
    <message>
        <source>The plot could not be saved: a picture of %1 x %2 pixels is too large. Make the plot window smaller.</source>
        <translation>No se pudo guardar el gráfico: una imagen de %1 x %2 píxeles es demasiado grande. Reduzca la ventana del gráfico.</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved as &quot;%1&quot;.

%2</source>
        <translation>No se pudo guardar el gráfico como «%1».

%2</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>El gráfico</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>&quot;%1&quot; could not be opened.

%2</source>
        <translation>No se pudo abrir «%1».

%2</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>residual (measured − simulated)</source>
        <translation>residuo (medido − simulado)</translation>
    </message>
    <message>
        <source>, %1 MHz</source>
        <translation>, %1 MHz</translation>
    </message>
    <message>
        <source>exact (full quantum mechanics)</source>
        <translation>exacto (mecánica cuántica completa)</translation>
    </message>
</context>
<context>
    <name>Teaching</name>
    <message>
        <source>Not first order (%1, not above %2): no splitting tree</source>
        <translation>No es de primer orden (%1, no mayor que %2): sin árbol de desdoblamiento</translation>
    </message>
</context>
<context>
    <name>Ui::DocumentModel</name>
    <message>
        <source>%1 NMR spectrum</source>
        <translation>Espectro de RMN %1</translation>
    </message>
</context>
<context>
    <name>Ui::PlotReading</name>
    <message>
        <source>Pointer position</source>
        <translation>Posición del puntero</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>Borrar las marcas</translation>
    </message>
    <message>
        <source>Measured Gain</source>
        <translation>Ganancia del espectro medido</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Use the Spectrum&apos;s Field</source>
        <translation>Usar el campo del espectro</translation>
    </message>
    <message>
        <source>Use the Spectrum&apos;s Field (%1 MHz)</source>
        <translation>Usar el campo del espectro (%1 MHz)</translation>
    </message>
    <message>
        <source>Measured at %1 MHz: &lt;a href=&quot;use&quot;&gt;use %2 MHz&lt;/a&gt;</source>
        <translation>Medido a %1 MHz: &lt;a href=&quot;use&quot;&gt;usar %2 MHz&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Ui::Window1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Open Spectrum…</source>
        <translation>Abrir espectro…</translation>
    </message>
    <message>
        <source>Close Spectrum</source>
        <translation>Cerrar espectro</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer el zoom</translation>
    </message>
    <message>
        <source>Show Parameters on Plot</source>
        <translation>Mostrar los parámetros en el gráfico</translation>
    </message>
    <message>
        <source>Show Exact Spectrum</source>
        <translation>Mostrar el espectro exacto</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Niveles de energía</translation>
    </message>
    <message>
        <source>Hide Spectrum</source>
        <translation>Ocultar el espectro</translation>
    </message>
    <message>
        <source>Keep This Spectrum</source>
        <translation>Conservar este espectro</translation>
    </message>
    <message>
        <source>Clear Kept</source>
        <translation>Borrar los conservados</translation>
    </message>
    <message>
        <source>Play Sweep</source>
        <translation>Barrer el campo</translation>
    </message>
    <message>
        <source>Play Shift Sweep</source>
        <translation>Barrer el desplazamiento</translation>
    </message>
    <message>
        <source>Stop Sweep</source>
        <translation>Detener el barrido</translation>
    </message>
    <message>
        <source>Stop Shift Sweep</source>
        <translation>Detener el barrido del desplazamiento</translation>
    </message>
    <message>
        <source>Stack Kept Spectra</source>
        <translation>Apilar los espectros conservados</translation>
    </message>
    <message>
        <source>Colour Sub-spectra</source>
        <translation>Colorear los subespectros</translation>
    </message>
    <message>
        <source>Splitting Tree</source>
        <translation>Árbol de desdoblamiento</translation>
    </message>
    <message>
        <source>Spectrum plot</source>
        <translation>Gráfico del espectro</translation>
    </message>
    <message>
        <source>The spectrum &quot;%1&quot; could not be opened: %2</source>
        <translation>No se pudo abrir el espectro «%1»: %2</translation>
    </message>
    <message>
        <source>Open Spectrum</source>
        <translation>Abrir espectro</translation>
    </message>
    <message>
        <source>Spectra (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;All files (*)</source>
        <translation>Espectros (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Ui::WindowFit</name>
    <message>
        <source>%1 to %2 ppm</source>
        <translation>%1 a %2 ppm</translation>
    </message>
    <message>
        <source>Fit to Measured Spectrum</source>
        <translation>Ajustar al espectro medido</translation>
    </message>
    <message>
        <source>Drag over the plot to add a range the fit compares (the wheel still zooms). Without a range it compares the region of the lines.</source>
        <translation>Arrastre sobre el gráfico para añadir un intervalo que el ajuste compara (la rueda sigue haciendo zoom). Sin intervalo compara la región de las líneas.</translation>
    </message>
    <message>
        <source>Ranges fitted</source>
        <translation>Intervalos ajustados</translation>
    </message>
    <message>
        <source>&amp;Remove Range</source>
        <translation>&amp;Quitar intervalo</translation>
    </message>
    <message>
        <source>Parameters: tick those the fit may change</source>
        <translation>Parámetros: marque los que el ajuste puede cambiar</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar la tabla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(the region of the lines)</source>
        <translation>(la región de las líneas)</translation>
    </message>
    <message>
        <source>Open a measured spectrum (File &gt; Open Spectrum) to fit to.</source>
        <translation>Abra un espectro medido (Archivo &gt; Abrir espectro) al que ajustar.</translation>
    </message>
    <message>
        <source>Tick at least one parameter for the fit to change.</source>
        <translation>Marque al menos un parámetro que el ajuste pueda cambiar.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustando…</translation>
    </message>
    <message>
        <source>Iteration %1, both spectra broadened by %2 Hz: R-factor %3 %</source>
        <translation>Iteración %1, ambos espectros ensanchados %2 Hz: factor R %3 %</translation>
    </message>
    <message>
        <source>Iteration %1, last stage (%2 stages): R-factor %3 %</source>
        <translation>Iteración %1, última etapa (%2 etapas): factor R %3 %</translation>
    </message>
    <message>
        <source>Converged in %1 iterations, %2 s: R-factor %3 % over %4 points.</source>
        <translation>Convergió en %1 iteraciones, %2 s: factor R %3 % sobre %4 puntos.</translation>
    </message>
    <message>
        <source> The data cannot determine %1.</source>
        <translation> Los datos no pueden determinar %1.</translation>
    </message>
    <message>
        <source> Edit &gt; Undo Fit returns to the start.</source>
        <translation> Editar &gt; Deshacer el ajuste vuelve al inicio.</translation>
    </message>
    <message>
        <source>Cancelled: the start values are kept.</source>
        <translation>Cancelado: se conservan los valores iniciales.</translation>
    </message>
    <message>
        <source> The start values are kept.</source>
        <translation> Se conservan los valores iniciales.</translation>
    </message>
    <message>
        <source>locked</source>
        <comment>a parameter the fit does not change</comment>
        <translation>fijo</translation>
    </message>
    <message>
        <source>undetermined</source>
        <comment>a parameter the data cannot fix</comment>
        <translation>indeterminado</translation>
    </message>
</context>
<context>
    <name>Ui::WindowIntro</name>
    <message>
        <source>, and </source>
        <comment>before the last of a list</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 
NMR Coupling</source>
        <translation>Acoplamiento de RMN 
%1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>(keyboard = enter)</source>
        <translation>(teclado = Intro)</translation>
    </message>
    <message>
        <source>This program plots NMR line spectra for type %1 coupling. Vary the chemical shift difference, coupling constant, line widths and instrument frequency to find the conditions necessary for first-order spectra (1:1 doublets, 1:2:1 triplets). For example, what should the relative sizes of the coupling constant and the chemical shift difference be?  Does a higher frequency instrument give a more first-order spectrum? 

An AB spectrum is that for two protons with different chemical shifts. An ABB spectrum is that for three protons where two have the same chemical shift. An ABX spectrum has two protons strongly coupled to each other and weakly coupled to a third. An AA&apos;XX&apos; spectrum lacks magnetic equivalence due to different spatial relations between set members so there can be additional coupling.</source>
        <translation>Este programa dibuja espectros de líneas de RMN para acoplamientos de tipo %1. Varíe la diferencia de desplazamiento químico, la constante de acoplamiento, la anchura de línea y la frecuencia del equipo para hallar las condiciones de un espectro de primer orden (dobletes 1:1, tripletes 1:2:1). Por ejemplo, ¿qué relación debe haber entre la constante de acoplamiento y la diferencia de desplazamiento químico?  ¿Da un equipo de mayor frecuencia un espectro más cercano al primer orden? 

Un espectro AB es el de dos protones con desplazamientos químicos distintos. Un espectro ABB es el de tres protones, dos de ellos con el mismo desplazamiento químico. Un espectro ABX tiene dos protones fuertemente acoplados entre sí y débilmente acoplados a un tercero. Un espectro AA&apos;XX&apos; carece de equivalencia magnética porque los núcleos de un mismo grupo tienen distinta disposición espacial, de modo que puede haber acoplamientos adicionales.</translation>
    </message>
    <message>
        <source>Copyright © 2025 the Vesmarq developers
Version %1  (64 bit) HiDPI.

%2.</source>
        <translation>Copyright © 2025 los desarrolladores de Vesmarq
Versión %1  (64 bits) HiDPI.

%2.</translation>
    </message>
    <message>
        <source> dark mode</source>
        <translation> modo oscuro</translation>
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
        <translation>%1 niveles de energía: demasiados para dibujarlos uno a uno (como máximo %2). La lista de líneas da cada línea con los dos niveles de su transición.</translation>
    </message>
    <message>
        <source>%1 → %2  %3 ppm (%4 Hz), intensity %5</source>
        <translation>%1 → %2  %3 ppm (%4 Hz), intensidad %5</translation>
    </message>
    <message>
        <source>%1  Fz = %2  E = %3 Hz</source>
        <translation>%1  Fz = %2  E = %3 Hz</translation>
    </message>
    <message>
        <source>Energy Levels</source>
        <translation>Niveles de energía</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Guardar la imagen…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save Picture…	</source>
        <translation>Guardar la imagen…	</translation>
    </message>
    <message>
        <source>Print…	</source>
        <translation>Imprimir…	</translation>
    </message>
    <message>
        <source>Save Energy Levels</source>
        <translation>Guardar los niveles de energía</translation>
    </message>
    <message>
        <source>Energy Levels.png</source>
        <translation>Niveles de energía.png</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>The energy levels could not be saved as &quot;%1&quot;.

%2</source>
        <translation>No se pudieron guardar los niveles de energía como «%1».

%2</translation>
    </message>
    <message>
        <source>The energy levels</source>
        <translation>Los niveles de energía</translation>
    </message>
</context>
<context>
    <name>Ui::WindowLineList</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Nucleus</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>exacta %1</translation>
    </message>
    <message>
        <source>Line List</source>
        <translation>Lista de líneas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Show lines of intensity 0</source>
        <translation>Mostrar las líneas de intensidad 0</translation>
    </message>
    <message>
        <source>Sorted by position, largest shift first. </source>
        <translation>Ordenadas por posición, el mayor desplazamiento primero. </translation>
    </message>
    <message>
        <source>Sorted by position, largest shift first; the Line column keeps each line&apos;s number in the formula. </source>
        <translation>Ordenadas por posición, el mayor desplazamiento primero; la columna Línea conserva el número de cada línea en la fórmula. </translation>
    </message>
    <message>
        <source>Intensities add up to the number of nuclei (%1), as in the exact spectrum; transitions go from the lower level to the upper.</source>
        <translation>Las intensidades suman el número de núcleos (%1), como en el espectro exacto; las transiciones van del nivel inferior al superior.</translation>
    </message>
    <message>
        <source>The exact lines differ from the closed form by up to %1 Hz in position and %2 % of the total intensity.</source>
        <translation>Las líneas exactas difieren de la forma analítica hasta %1 Hz en posición y un %2 % de la intensidad total.</translation>
    </message>
</context>
<context>
    <name>Ui::WindowParameters</name>
    <message>
        <source>Coupling constant (Hz)?</source>
        <translation>¿Acoplamiento J (Hz)?</translation>
    </message>
    <message>
        <source>the spectrometer frequency must be above 0 MHz</source>
        <translation>la frecuencia del espectrómetro debe superar 0 MHz</translation>
    </message>
    <message>
        <source>the scan width must be above 0 ppm</source>
        <translation>la anchura espectral debe superar 0 ppm</translation>
    </message>
    <message>
        <source>no proton absorbs beyond %1 ppm</source>
        <translation>ningún protón absorbe más allá de %1 ppm</translation>
    </message>
    <message>
        <source>read as %1: the rest is ignored</source>
        <translation>leído como %1: se ignora el resto</translation>
    </message>
    <message>
        <source>not a number: read as 0</source>
        <translation>no es un número: leído como 0</translation>
    </message>
    <message>
        <source>empty: read as 0</source>
        <translation>vacío: leído como 0</translation>
    </message>
    <message>
        <source>No spectrum: the spectrometer frequency must be above 0 MHz.</source>
        <translation>Sin espectro: la frecuencia del espectrómetro debe superar 0 MHz.</translation>
    </message>
    <message>
        <source>No spectrum: a shift or coupling is not a finite number.</source>
        <translation>Sin espectro: un desplazamiento o acoplamiento no es un número finito.</translation>
    </message>
    <message>
        <source>No spectrum in view: a shift lies beyond %1 ppm.</source>
        <translation>Ningún espectro a la vista: un desplazamiento supera %1 ppm.</translation>
    </message>
    <message>
        <source>No spectrum: the scan width must be above 0 ppm.</source>
        <translation>Sin espectro: la anchura espectral debe superar 0 ppm.</translation>
    </message>
    <message>
        <source>No spectrum: %1</source>
        <translation>Sin espectro: %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Chemical shifts for proton magnetic resonance range over about 12 ppm.</source>
        <translation>Los desplazamientos químicos en RMN de protón abarcan unos 12 ppm.</translation>
    </message>
    <message>
        <source>Chemical shifts (ppm)?</source>
        <translation>¿Desplazam. (ppm)?</translation>
    </message>
    <message>
        <source>Depending on the magnetic field, NMR spectrometers 
operate from 40 to 1200 MHz to achieve resonance.
.</source>
        <translation>Según el campo magnético, los espectrómetros de RMN 
trabajan de 40 a 1200 MHz para lograr la resonancia.
.</translation>
    </message>
    <message>
        <source>Proton proton coupling constants rarely exceed 20 Hz. 
Normal H-C-C-H coupling is 7 Hz.</source>
        <translation>Los acoplamientos protón-protón rara vez 
superan 20 Hz. H-C-C-H suele valer 7 Hz.</translation>
    </message>
    <message>
        <source>Instrument Frequency (MHz)?</source>
        <translation>¿Frecuencia del equipo (MHz)?</translation>
    </message>
    <message>
        <source>Spectral scan width (ppm)?</source>
        <translation>¿Anchura espectral (ppm)?</translation>
    </message>
    <message>
        <source>The width chosen should include the highest chemical shift.</source>
        <translation>La anchura debe incluir el mayor desplazamiento químico.</translation>
    </message>
    <message>
        <source>Press a button (or press return) 
to update the plot.</source>
        <translation>Pulse un botón (o Intro) 
para actualizar el gráfico.</translation>
    </message>
    <message>
        <source>Assumed large:</source>
        <translation>Se toma grande:</translation>
    </message>
    <message>
        <source>Line width?</source>
        <translation>¿Ancho de línea?</translation>
    </message>
    <message>
        <source>Line widths in real spectra are inversely related to the lifetime of the excited state due to the Heisenberg uncertainty principle.</source>
        <translation>Por el principio de incertidumbre de Heisenberg, la anchura de las líneas reales es inversa a la vida media del estado excitado.</translation>
    </message>
    <message>
        <source>Sweep the field: %1 to %2 MHz</source>
        <translation>Barrer el campo: %1 a %2 MHz</translation>
    </message>
    <message>
        <source>Full width at half height, 0.01 to 100 Hz</source>
        <translation>Anchura a media altura, 0.01 a 100 Hz</translation>
    </message>
    <message>
        <source>L. mix?</source>
        <translation>¿Parte L?</translation>
    </message>
    <message>
        <source>The Lorentzian fraction of the pseudo-Voigt, 0 to 1</source>
        <translation>Fracción lorentziana del pseudo-Voigt, 0 a 1</translation>
    </message>
    <message>
        <source>Width (Hz)?</source>
        <translation>¿Ancho (Hz)?</translation>
    </message>
    <message>
        <source>Shift of A (ppm)</source>
        <translation>Desplazamiento de A (ppm)</translation>
    </message>
    <message>
        <source>Shift of B (ppm)</source>
        <translation>Desplazamiento de B (ppm)</translation>
    </message>
    <message>
        <source>Shift of X (ppm)</source>
        <translation>Desplazamiento de X (ppm)</translation>
    </message>
    <message>
        <source>Instrument frequency (MHz)</source>
        <translation>Frecuencia del equipo (MHz)</translation>
    </message>
    <message>
        <source>Spectral scan width (ppm)</source>
        <translation>Anchura espectral (ppm)</translation>
    </message>
    <message>
        <source>Further coupling %1 (Hz)</source>
        <translation>Acoplamiento adicional %1 (Hz)</translation>
    </message>
    <message>
        <source>Coupling constant J(%1) (Hz)</source>
        <translation>Constante de acoplamiento J(%1) (Hz)</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Anchura de línea</translation>
    </message>
    <message>
        <source>Field sweep (MHz)</source>
        <translation>Barrido del campo (MHz)</translation>
    </message>
    <message>
        <source>the spectrum is the exact one</source>
        <translation>el espectro es el exacto</translation>
    </message>
    <message>
        <source>no exact spectrum for these values</source>
        <translation>sin espectro exacto para estos valores</translation>
    </message>
    <message>
        <source>exact differs by up to %1 Hz, %2 %%3</source>
        <translation>el exacto difiere hasta %1 Hz, %2 %%3</translation>
    </message>
    <message>
        <source>%1, width at half height %2 Hz</source>
        <translation>%1, anchura a media altura %2 Hz</translation>
    </message>
    <message>
        <source>lines drawn as sticks</source>
        <translation>líneas dibujadas como barras</translation>
    </message>
    <message>
        <source>width at half height %1 Hz</source>
        <translation>anchura a media altura %1 Hz</translation>
    </message>
    <message>
        <source>: X is not far from A and B</source>
        <translation>: X no está lejos de A y B</translation>
    </message>
    <message>
        <source>: the AB2 combination line</source>
        <translation>: la línea de combinación AB2</translation>
    </message>
    <message>
        <source>: the closed form is 0/0 here</source>
        <translation>: la forma analítica es 0/0 aquí</translation>
    </message>
    <message>
        <source>Lorentzian</source>
        <translation>lorentziana</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>gaussiana</translation>
    </message>
    <message>
        <source>pseudo-Voigt</source>
        <translation>pseudo-Voigt</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>The plot window&apos;s menus (Alt+F, Alt+E, Alt+V, Alt+T)</source>
        <translation>Los menús de la ventana del espectro (Alt+A, Alt+E, Alt+V, Alt+H)</translation>
    </message>
    <message>
        <source>The spectrum is of a spin system of your own: its shifts and couplings are set in the Spin System Editor (Ctrl+E). A system&apos;s button here returns to that system.</source>
        <translation>El espectro es de un sistema de espín propio: sus desplazamientos y acoplamientos se fijan en el editor del sistema de espín (Ctrl+E). Un botón de sistema aquí vuelve a ese sistema.</translation>
    </message>
</context>
<context>
    <name>Ui::WindowSpinEditor</name>
    <message>
        <source>too large a number</source>
        <translation>número demasiado grande</translation>
    </message>
    <message>
        <source>a number followed by other text</source>
        <translation>un número seguido de otro texto</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>Spin System</source>
        <translation>Sistema de espín</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>One row per group of equivalent nuclei: name, shift in ppm, number of nuclei and its letter in the Pople name</source>
        <translation>Una fila por grupo de núcleos equivalentes: nombre, desplazamiento en ppm, número de núcleos y su letra en la notación de Pople</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Shift (ppm)</source>
        <translation>Desplazamiento (ppm)</translation>
    </message>
    <message>
        <source>Nuclei</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Couplings</source>
        <translation>Acoplamientos</translation>
    </message>
    <message>
        <source>The coupling between each two groups in Hz; the matrix is symmetric and an empty cell means no coupling</source>
        <translation>El acoplamiento entre cada dos grupos en Hz; la matriz es simétrica y una celda vacía significa sin acoplamiento</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Spectrometer frequency in MHz</source>
        <translation>Frecuencia del espectrómetro en MHz</translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Añadir grupo</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>&amp;Remove Group</source>
        <translation>&amp;Quitar grupo</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Quitar grupo</translation>
    </message>
    <message>
        <source>State of the spectrum</source>
        <translation>Estado del espectro</translation>
    </message>
    <message>
        <source>&amp;Start from:</source>
        <translation>&amp;Partir de:</translation>
    </message>
    <message>
        <source>Spectrometer (&amp;MHz):</source>
        <translation>Espectrómetro (&amp;MHz):</translation>
    </message>
    <message>
        <source>Pople name:</source>
        <translation>Notación de Pople:</translation>
    </message>
    <message>
        <source>&amp;Groups of equivalent nuclei:</source>
        <translation>&amp;Grupos de núcleos equivalentes:</translation>
    </message>
    <message>
        <source>&amp;Couplings (Hz):</source>
        <translation>A&amp;coplamientos (Hz):</translation>
    </message>
    <message>
        <source>the spectrometer frequency must be a whole number of MHz above 0</source>
        <translation>la frecuencia del espectrómetro debe ser un número entero de MHz mayor que 0</translation>
    </message>
    <message>
        <source>Spectrometer frequency: </source>
        <translation>Frecuencia del espectrómetro: </translation>
    </message>
    <message>
        <source>a group needs a name</source>
        <translation>un grupo necesita un nombre</translation>
    </message>
    <message>
        <source>another group has this name</source>
        <translation>otro grupo tiene este nombre</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>no proton absorbs beyond %1 ppm</source>
        <translation>ningún protón absorbe más allá de %1 ppm</translation>
    </message>
    <message>
        <source>the number of nuclei must be a whole number from 1 to %1</source>
        <translation>el número de núcleos debe ser un entero de 1 a %1</translation>
    </message>
    <message>
        <source>too large a coupling</source>
        <translation>acoplamiento demasiado grande</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>grupo %1</translation>
    </message>
    <message>
        <source>Name of group %1</source>
        <translation>Nombre del grupo %1</translation>
    </message>
    <message>
        <source>Shift of %1 in ppm</source>
        <translation>Desplazamiento de %1 en ppm</translation>
    </message>
    <message>
        <source>Number of nuclei in %1</source>
        <translation>Número de núcleos de %1</translation>
    </message>
    <message>
        <source>Letter of %1 in the Pople name</source>
        <translation>Letra de %1 en la notación de Pople</translation>
    </message>
    <message>
        <source>%1 with itself</source>
        <translation>%1 consigo mismo</translation>
    </message>
    <message>
        <source>Coupling %1–%2 in Hz</source>
        <translation>Acoplamiento %1–%2 en Hz</translation>
    </message>
    <message>
        <source>Pople name: none</source>
        <translation>Notación de Pople: ninguna</translation>
    </message>
    <message>
        <source>Pople name: </source>
        <translation>Notación de Pople: </translation>
    </message>
    <message>
        <source>Not applied: </source>
        <translation>No aplicado: </translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups.</source>
        <translation>%1 núcleos en %2 grupos.</translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups</source>
        <translation>%1 núcleos en %2 grupos</translation>
    </message>
    <message>
        <source>%1: solving, %2 % done…</source>
        <translation>%1: calculando, %2 % hecho…</translation>
    </message>
    <message>
        <source>%1: solving…</source>
        <translation>%1: calculando…</translation>
    </message>
    <message>
        <source>%1 nuclei in %2 groups: %3 lines.</source>
        <translation>%1 núcleos en %2 grupos: %3 líneas.</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>The Vesmarq
team</source>
        <translation>El equipo
de Vesmarq</translation>
    </message>
    <message>
        <source>You are running version</source>
        <translation>Está usando la versión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>the %1 folder %2 cannot be written</source>
        <translation>no se puede escribir en la carpeta %1 %2</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>el servidor respondió con el estado %1</translation>
    </message>
    <message>
        <source>the server did not say how large the archive is</source>
        <translation>el servidor no indicó el tamaño del archivo comprimido</translation>
    </message>
    <message>
        <source>the archive is larger than %1</source>
        <translation>el archivo comprimido supera %1</translation>
    </message>
    <message>
        <source>the archive is longer than announced</source>
        <translation>el archivo comprimido es más largo de lo anunciado</translation>
    </message>
    <message>
        <source>the archive could not be written to %1</source>
        <translation>no se pudo escribir el archivo comprimido en %1</translation>
    </message>
    <message>
        <source>no data arrived for %1 seconds</source>
        <translation>no llegaron datos durante %1 segundos</translation>
    </message>
    <message>
        <source>the archive arrived at less than %1 bytes a second</source>
        <translation>el archivo comprimido llegó a menos de %1 bytes por segundo</translation>
    </message>
    <message>
        <source>the archive arrived incomplete</source>
        <translation>el archivo comprimido llegó incompleto</translation>
    </message>
    <message>
        <source>what arrived is not a complete zip archive</source>
        <translation>lo recibido no es un archivo zip completo</translation>
    </message>
    <message>
        <source>the archive could not be named in %1</source>
        <translation>no se pudo dar nombre al archivo comprimido en %1</translation>
    </message>
    <message>
        <source>Web connection was unsuccessful.</source>
        <translation>La conexión a Internet ha fallado.</translation>
    </message>
    <message>
        <source>Please check network or use a browser to access link.</source>
        <translation>Compruebe la red o abra el enlace en un navegador.</translation>
    </message>
    <message>
        <source>There is a problem with the update link.</source>
        <translation>Hay un problema con el enlace de actualización.</translation>
    </message>
    <message>
        <source>Please use a browser to access link.</source>
        <translation>Abra el enlace en un navegador.</translation>
    </message>
    <message>
        <source>Downloading to desktop...</source>
        <translation>Descargando en el escritorio...</translation>
    </message>
    <message>
        <source>This window will close when finished.</source>
        <translation>Esta ventana se cerrará al terminar.</translation>
    </message>
    <message>
        <source>The newest version is %1.</source>
        <translation>La versión más reciente es %1.</translation>
    </message>
    <message>
        <source>You are running version %1.</source>
        <translation>Está usando la versión %1.</translation>
    </message>
    <message>
        <source>Download latest version to desktop?</source>
        <translation>¿Descargar la última versión en el escritorio?</translation>
    </message>
    <message>
        <source>You are running version %1</source>
        <translation>Está usando la versión %1,</translation>
    </message>
    <message>
        <source>which is newer than online %1.</source>
        <translation>más reciente que la %1 disponible en línea.</translation>
    </message>
    <message>
        <source>This 64 bit version of Vesmarq is up to date.</source>
        <translation>Esta versión de 64 bits de Vesmarq está actualizada.</translation>
    </message>
    <message>
        <source>Currently running in dark mode.</source>
        <translation>Funciona ahora en modo oscuro.</translation>
    </message>
    <message>
        <source>Downloading to home folder...</source>
        <translation>Descargando en la carpeta personal...</translation>
    </message>
    <message>
        <source>The archive was saved as %1</source>
        <translation>El archivo comprimido se guardó como %1</translation>
    </message>
    <message>
        <source>but could not be opened.</source>
        <translation>pero no se pudo abrir.</translation>
    </message>
    <message>
        <source>The download failed: %1.</source>
        <translation>La descarga ha fallado: %1.</translation>
    </message>
</context>
</TS>
