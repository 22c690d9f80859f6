<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Address</name>
    <message>
        <source>Link channels</source>
        <translation>Połącz kanały</translation>
    </message>
    <message>
        <source>Break channels</source>
        <translation>Rozłącz kanały</translation>
    </message>
</context>
<context>
    <name>AutoPatchDialog</name>
    <message>
        <source>Solve overlaps</source>
        <translation>Usuń nakładanie adresów</translation>
    </message>
    <message>
        <source>Auto-patch</source>
        <translation>Automatyczne adresowanie</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Discovery order</source>
        <translation>Kolejność wykrycia</translation>
    </message>
    <message>
        <source>Current start address</source>
        <translation>Obecny adres początkowy</translation>
    </message>
    <message>
        <source>Device label</source>
        <translation>Etykieta urządzenia</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>First channel</source>
        <translation>Pierwszy kanał</translation>
    </message>
    <message>
        <source>Free channels between devices</source>
        <translation>Wolne kanały między urządzeniami</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Tylko %1</translation>
    </message>
    <message>
        <source>Only the selected device</source>
        <translation>Tylko wybrane urządzenie</translation>
    </message>
    <message>
        <source>The devices do not fit: %1 channels are missing. Nothing will be sent.</source>
        <translation>Urządzenia się nie mieszczą: brakujące kanały: %1. Nic nie zostanie wysłane.</translation>
    </message>
    <message>
        <source>Devices that move: %1.</source>
        <translation>Przesuwane urządzenia: %1.</translation>
    </message>
    <message>
        <source>Overlapping channels: %1 now, %2 after.</source>
        <translation>Nakładające się kanały: teraz %1, potem %2.</translation>
    </message>
    <message>
        <source>Devices that find no free channels and stay: %1.</source>
        <translation>Urządzenia bez wolnych kanałów, które zostają na miejscu: %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>PASSED</source>
        <translation>ZALICZONY</translation>
    </message>
    <message>
        <source>SKIPPED</source>
        <translation>POMINIĘTY</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>NIEZALICZONY</translation>
    </message>
    <message>
        <source>ZT460 interface check</source>
        <translation>Test interfejsu ZT460</translation>
    </message>
    <message>
        <source>Program: zt460 %1</source>
        <translation>Program: zt460 %1</translation>
    </message>
    <message>
        <source>System: %1, kernel %2 %3, %4</source>
        <translation>System: %1, jądro %2 %3, %4</translation>
    </message>
    <message>
        <source>Qt: %1, libusb: %2</source>
        <translation>Qt: %1, libusb: %2</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Rozpoczęto: %1</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interfejs: %1</translation>
    </message>
    <message>
        <source>USB descriptors:</source>
        <translation>Deskryptory USB:</translation>
    </message>
    <message>
        <source>(no device with VID 16c0 PID 0786 on the bus)</source>
        <translation>(brak urządzenia o VID 16c0 PID 0786 na magistrali)</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Kroki:</translation>
    </message>
    <message>
        <source>%1. %2: %3 (%4 ms)</source>
        <translation>%1. %2: %3 (%4 ms)</translation>
    </message>
    <message>
        <source>expected: %1</source>
        <translation>oczekiwano: %1</translation>
    </message>
    <message>
        <source>got: %1</source>
        <translation>otrzymano: %1</translation>
    </message>
    <message>
        <source>Control transfers (measured, and modelled for a full-speed bus):</source>
        <translation>Transfery sterujące (zmierzone oraz wg modelu magistrali full-speed):</translation>
    </message>
    <message>
        <source>Result: PASSED</source>
        <translation>Wynik: ZALICZONY</translation>
    </message>
    <message>
        <source>Result: FAILED at %1</source>
        <translation>Wynik: NIEZALICZONY w kroku %1</translation>
    </message>
    <message>
        <source>Transactions (initial delay, polls, time):</source>
        <translation>Transakcje (opóźnienie początkowe, odpytania, czas):</translation>
    </message>
</context>
<context>
    <name>CheckStepRow</name>
    <message>
        <source>PASSED</source>
        <translation>ZALICZONY</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>NIEZALICZONY</translation>
    </message>
    <message>
        <source>SKIPPED</source>
        <translation>POMINIĘTY</translation>
    </message>
    <message>
        <source>running…</source>
        <translation>w toku…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>oczekuje</translation>
    </message>
    <message>
        <source>Expected: %1</source>
        <translation>Oczekiwano: %1</translation>
    </message>
</context>
<context>
    <name>CommandButton</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zt460 --help&apos; for the list of options.</source>
        <translation>Wpisz &apos;zt460 --help&apos;, aby zobaczyć listę opcji.</translation>
    </message>
    <message>
        <source>Configuration and test tool for the ZT460 DMX512/RDM interface.</source>
        <translation>Narzędzie do konfiguracji i testów interfejsu ZT460 DMX512/RDM.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Wyświetla numer wersji.</translation>
    </message>
    <message>
        <source>Checks the connected interface without a window, prints each step and saves the report.</source>
        <translation>Testuje podłączony interfejs bez otwierania okna, wypisuje każdy krok i zapisuje raport.</translation>
    </message>
    <message>
        <source>Lets --check-interface send its DMX test pattern on the line.</source>
        <translation>Pozwala opcji --check-interface wysłać na linię wzorzec testowy DMX.</translation>
    </message>
    <message>
        <source>--simulate: the rig file name is empty; use --simulate alone for the built-in rig</source>
        <translation>--simulate: nazwa pliku zestawu jest pusta; wbudowany zestaw uruchamia samo --simulate</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>--drive-line goes only with --check-interface</source>
        <translation>--drive-line działa tylko razem z --check-interface</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the rig file</comment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>Runs on a simulated interface with the rig of responders in %1 (--simulate %1 or --simulate=%1); without %1, on the built-in rig.</source>
        <translation>Uruchamia program na symulowanym interfejsie z zestawem urządzeń z pliku %1 (--simulate %1 lub --simulate=%1); bez pliku – na zestawie wbudowanym.</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>Select parameters to copy:</source>
        <translation>Wybierz parametry do skopiowania:</translation>
    </message>
    <message>
        <source>NO PARAMETERS TO COPY</source>
        <translation>BRAK PARAMETRÓW DO SKOPIOWANIA</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DMXoutForm</name>
    <message>
        <source>SEND DMX</source>
        <translation>Wyślij DMX</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Przerwa [Break]</translation>
    </message>
    <message>
        <source>Mark after break</source>
        <translation>Znak po przerwie [MAB]</translation>
    </message>
    <message>
        <source>Mark between frames</source>
        <translation>Znak pomiędzy ramkami [MBF]</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Znak oczekiwania [WAIT]</translation>
    </message>
    <message>
        <source>DEFAULTS</source>
        <translation>DOMYŚLNE</translation>
    </message>
    <message>
        <source>ALL TO 100%</source>
        <translation>WSZYSTKO NA 100%</translation>
    </message>
    <message>
        <source>ALL TO 0%</source>
        <translation>WSZYSTKO NA 0%</translation>
    </message>
    <message>
        <source>SELECT ALL</source>
        <translation>ZAZNACZ WSZYSTKIE</translation>
    </message>
    <message>
        <source>DESELECT ALL</source>
        <translation>ODZNACZ WSZYSTKIE</translation>
    </message>
    <message>
        <source>SET SELECTED</source>
        <translation>USTAW WYBRANY</translation>
    </message>
    <message>
        <source>SHOW CHANNELS FROM</source>
        <translation>POKAŻ KANAŁ OD</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>SENDING</source>
        <translation>WYSYŁANIE</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>ZATRZYMANE</translation>
    </message>
</context>
<context>
    <name>DeviceInfoStep</name>
    <message>
        <source>A valid DEVICE_INFO (19 bytes) from every responder.</source>
        <translation>Poprawne DEVICE_INFO (19 bajtów) od każdego urządzenia.</translation>
    </message>
    <message>
        <source>%1 responder(s) answered.</source>
        <translation>Odpowiedziały urządzenia: %1.</translation>
    </message>
    <message>
        <source>No valid DEVICE_INFO from %1.</source>
        <translation>Brak poprawnego DEVICE_INFO od %1.</translation>
    </message>
    <message>
        <source>DEVICE_INFO of each responder</source>
        <translation>DEVICE_INFO każdego urządzenia</translation>
    </message>
</context>
<context>
    <name>DevicesList</name>
    <message>
        <source>FOUND DEVICES - </source>
        <translation>ZNALEZIONE URZĄDZENIA - </translation>
    </message>
    <message>
        <source>Add Discovery</source>
        <translation>Dodatkowe wyszukanie</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Wyszukaj</translation>
    </message>
    <message>
        <source>Discovery with data</source>
        <translation>Wyszukaj z danymi</translation>
    </message>
    <message>
        <source>Refresh parameters</source>
        <translation>Odśwież parametry</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>DiscoveryStep</name>
    <message>
        <source>A ready header (status 0x01) with the UIDs found, 6 bytes each.</source>
        <translation>Nagłówek gotowości (status 0x01) ze znalezionymi UID, po 6 bajtów.</translation>
    </message>
    <message>
        <source>%1 responder(s) found</source>
        <translation>Znalezione urządzenia: %1</translation>
    </message>
    <message>
        <source>No outcome: %1.</source>
        <translation>Brak wyniku: %1.</translation>
    </message>
    <message>
        <source>Response polling (add discovery)</source>
        <translation>Odpytywanie o odpowiedź (wyszukiwanie nowych)</translation>
    </message>
</context>
<context>
    <name>DmxPatternStep</name>
    <message>
        <source>START_DMX, the pattern and a frame of zeros (514 bytes each) and FINISH_DMX taken; the line ends with output off.</source>
        <translation>Przyjęte START_DMX, wzorzec i ramka zer (po 514 bajtów) oraz FINISH_DMX; na koniec wyjście linii wyłączone.</translation>
    </message>
    <message>
        <source>The line may be driven only when you allow it (in the window a confirmation, on the command line --drive-line).</source>
        <translation>Linię można wysterować tylko za Twoją zgodą (w oknie potwierdzenie, w wierszu poleceń --drive-line).</translation>
    </message>
    <message>
        <source>pattern</source>
        <translation>wzorzec</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>zera</translation>
    </message>
    <message>
        <source>All taken; output off.</source>
        <translation>Wszystko przyjęte; wyjście wyłączone.</translation>
    </message>
    <message>
        <source>Not taken: %1. Zeros and FINISH_DMX were sent anyway.</source>
        <translation>Nieprzyjęte: %1. Zera i FINISH_DMX i tak wysłano.</translation>
    </message>
    <message>
        <source>DMX test pattern</source>
        <translation>Wzorzec testowy DMX</translation>
    </message>
</context>
<context>
    <name>ExportLogDialog</name>
    <message>
        <source>Export the log as CSV</source>
        <translation>Eksport dziennika do pliku CSV</translation>
    </message>
    <message>
        <source>Export the log for Wireshark</source>
        <translation>Eksport dziennika dla programu Wireshark</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>pcapng</source>
        <translation>pcapng</translation>
    </message>
</context>
<context>
    <name>FixedValueButton</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>IdentityStep</name>
    <message>
        <source>A serial number other than 0, a device name and a firmware text.</source>
        <translation>Numer seryjny różny od 0, nazwa urządzenia i opis firmware.</translation>
    </message>
    <message>
        <source>Serial number %1, name &quot;%2&quot;, firmware &quot;%3&quot;.</source>
        <translation>Numer seryjny %1, nazwa „%2”, firmware „%3”.</translation>
    </message>
    <message>
        <source>Name, serial number and firmware</source>
        <translation>Nazwa, numer seryjny i firmware</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>Software version:</source>
        <translation>Wersja oprogramowania:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Producent:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>ZT460 tool
Configuration and test tool
for the ZT460 DMX512 / RDM interface</source>
        <translation>Narzędzie ZT460
Narzędzie do konfiguracji i testów
interfejsu ZT460 DMX512 / RDM</translation>
    </message>
    <message>
        <source>How to build, run and test it,&lt;br&gt;and where to report a problem:&lt;br&gt;see its &lt;b&gt;README.md&lt;/b&gt; file.</source>
        <translation>Jak go zbudować, uruchomić i przetestować&lt;br&gt;oraz gdzie zgłosić problem:&lt;br&gt;zobacz plik &lt;b&gt;README.md&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InterfaceCheck</name>
    <message>
        <source>Not run: the interface is not open.</source>
        <translation>Nie wykonano: interfejs nie jest otwarty.</translation>
    </message>
    <message>
        <source>No responders found.</source>
        <translation>Nie znaleziono urządzeń.</translation>
    </message>
</context>
<context>
    <name>InterfaceCheckCommand</name>
    <message>
        <source>[%1/%2] %3 …</source>
        <translation>[%1/%2] %3 …</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Nie udało się zapisać raportu w %1: %2</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Raport zapisano w %1</translation>
    </message>
    <message>
        <source>simulated, rig %1</source>
        <translation>symulowany, zestaw %1</translation>
    </message>
</context>
<context>
    <name>InterfaceCheckDialog</name>
    <message>
        <source>Interface check</source>
        <translation>Test interfejsu</translation>
    </message>
    <message>
        <source>Runs a fixed sequence of requests against the connected interface and saves a report to attach to a bug report.</source>
        <translation>Wysyła do podłączonego interfejsu stały zestaw zapytań i zapisuje raport, który można dołączyć do zgłoszenia błędu.</translation>
    </message>
    <message>
        <source>The DMX line may be driven: send a test pattern, then all levels 0 (connected fixtures will react)</source>
        <translation>Można wysterować linię DMX: wyślij wzorzec testowy, potem wszystkie poziomy 0 (podłączone urządzenia zareagują)</translation>
    </message>
    <message>
        <source>The interface passed the check.</source>
        <translation>Interfejs przeszedł test.</translation>
    </message>
    <message>
        <source>The interface failed the check.</source>
        <translation>Interfejs nie przeszedł testu.</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Raport zapisano w %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Nie udało się zapisać raportu: %1</translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>InterfaceCheckSession</name>
    <message>
        <source>the window&apos;s (see the USB descriptors)</source>
        <translation>połączony w oknie programu (zob. deskryptory USB)</translation>
    </message>
</context>
<context>
    <name>KvConverter</name>
    <message>
        <source>Controller busy! Operation not permited</source>
        <translation>Urządzenie zajęte! Operacja niedozwolona</translation>
    </message>
    <message>
        <source>Searching the line…</source>
        <translation>Wyszukiwanie urządzeń…</translation>
    </message>
    <message>
        <source>Reading device %1 of %2</source>
        <translation>Odczyt urządzenia %1 z %2</translation>
    </message>
    <message>
        <source>Rig saved as %1</source>
        <translation>Zapisano zestaw jako %1</translation>
    </message>
    <message>
        <source>Cannot save the rig as %1: %2</source>
        <translation>Nie można zapisać zestawu jako %1: %2</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>to nie jest plik lokalny</translation>
    </message>
    <message>
        <source>Patch sheet saved as %1</source>
        <translation>Zapisano plan adresów jako %1</translation>
    </message>
    <message>
        <source>Cannot save the patch sheet as %1: %2</source>
        <translation>Nie można zapisać planu adresów jako %1: %2</translation>
    </message>
</context>
<context>
    <name>KvMainMenu</name>
    <message>
        <source>RDM</source>
        <translation>RDM</translation>
    </message>
    <message>
        <source>ZT460</source>
        <translation>ZT460</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Add discovery</source>
        <translation>Dodatkowe wyszukanie</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Wyszukaj</translation>
    </message>
    <message>
        <source>Discovery with data</source>
        <translation>Wyszukaj z danymi</translation>
    </message>
    <message>
        <source>Refresh parameters</source>
        <translation>Odśwież parametry</translation>
    </message>
    <message>
        <source>Save rig as…</source>
        <translation>Zapisz zestaw jako…</translation>
    </message>
    <message>
        <source>Update FW ZT460</source>
        <translation>Aktualizuj FW ZT460</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>You have to restart the application so that this change takes effect.</source>
        <translation>Należy zrestartować aplikację aby zastosować zmianę.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Software License</source>
        <translation>Licencje Oprogramowania</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check interface…</source>
        <translation>Test interfejsu…</translation>
    </message>
    <message>
        <source>RDM log</source>
        <translation>Dziennik RDM</translation>
    </message>
    <message>
        <source>Auto-patch…</source>
        <translation>Automatyczne adresowanie…</translation>
    </message>
    <message>
        <source>Solve overlaps…</source>
        <translation>Usuń nakładanie adresów…</translation>
    </message>
    <message>
        <source>Undo auto-patch</source>
        <translation>Cofnij automatyczne adresowanie</translation>
    </message>
    <message>
        <source>Save patch sheet…</source>
        <translation>Zapisz plan adresów…</translation>
    </message>
</context>
<context>
    <name>LicenseFile</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LogFilters</name>
    <message>
        <source>All devices</source>
        <translation>Wszystkie urządzenia</translation>
    </message>
    <message>
        <source>All parameters</source>
        <translation>Wszystkie parametry</translation>
    </message>
    <message>
        <source>All outcomes</source>
        <translation>Wszystkie wyniki</translation>
    </message>
    <message>
        <source>Failed only</source>
        <translation>Tylko nieudane</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Z odpowiedzią</translation>
    </message>
    <message>
        <source>SET handed over</source>
        <translation>SET przekazane</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>OpenStep</name>
    <message>
        <source>The interface opens within %1 ms and answers its first control transfer.</source>
        <translation>Interfejs otwiera się w ciągu %1 ms i odpowiada na pierwszy transfer sterujący.</translation>
    </message>
    <message>
        <source>Not opened within %1 ms: no interface, or it cannot be opened (permissions, another program).</source>
        <translation>Nie otwarto w ciągu %1 ms: brak interfejsu albo nie można go otworzyć (uprawnienia, inny program).</translation>
    </message>
    <message>
        <source>Opened, but no control transfer followed.</source>
        <translation>Otwarto, ale nie nastąpił żaden transfer sterujący.</translation>
    </message>
    <message>
        <source>Opened; the first control transfer returned %1.</source>
        <translation>Otwarto; pierwszy transfer sterujący zwrócił %1.</translation>
    </message>
    <message>
        <source>Open and claim</source>
        <translation>Otwarcie i przejęcie</translation>
    </message>
</context>
<context>
    <name>ParametersList</name>
    <message>
        <source>NO PARAMETERS TO DISPLAY</source>
        <translation>BRAK PARAMETRÓW DO WYŚWIETLENIA</translation>
    </message>
</context>
<context>
    <name>PatchSheet</name>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>Ilość kanałów</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Personality name</source>
        <translation>Nazwa charakteru</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Sub-device</source>
        <translation>Podurządzenie</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Nakładanie</translation>
    </message>
    <message>
        <source>Patch sheet</source>
        <translation>Plan adresów</translation>
    </message>
    <message>
        <source>%1, interface %2, devices: %3</source>
        <translation>%1, interfejs %2, urządzenia: %3</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>niepodłączony</translation>
    </message>
</context>
<context>
    <name>PatchSheetDialog</name>
    <message>
        <source>Save patch sheet as</source>
        <translation>Zapisz plan adresów jako</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Proxied devices</source>
        <translation>Urządzenia proxy</translation>
    </message>
    <message>
        <source>Proxied devices count</source>
        <translation>Ilość urządzeń proxy</translation>
    </message>
    <message>
        <source>Comms status</source>
        <translation>Status komunikacyjny</translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation>Wiadomość kolejkowana</translation>
    </message>
    <message>
        <source>Status messages</source>
        <translation>Wiadomości statusu</translation>
    </message>
    <message>
        <source>Status id description</source>
        <translation>Opis id statusu</translation>
    </message>
    <message>
        <source>Clear status id</source>
        <translation>Czyść id statusu</translation>
    </message>
    <message>
        <source>Subdevice status report threshold</source>
        <translation>Próg raportu statusu podurządzenia</translation>
    </message>
    <message>
        <source>Supported parameters</source>
        <translation>Obsługiwane parametry</translation>
    </message>
    <message>
        <source>Parameter description</source>
        <translation>Opis parametru</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Product detail id list</source>
        <translation>Lista id detalu urządzenia</translation>
    </message>
    <message>
        <source>Device description</source>
        <translation>Opis urządzenia</translation>
    </message>
    <message>
        <source>Manufacturer label</source>
        <translation>Etykieta producenta</translation>
    </message>
    <message>
        <source>Device label</source>
        <translation>Etykieta urządzenia</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Language capabilities</source>
        <translation>Możliwości językowe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Software version label</source>
        <translation>Etykieta wersji oprogramowania urządzenia</translation>
    </message>
    <message>
        <source>Boot software version id</source>
        <translation>Id wersji bootloadera</translation>
    </message>
    <message>
        <source>Boot software version label</source>
        <translation>Etykieta bootloadera</translation>
    </message>
    <message>
        <source>DMX personality</source>
        <translation>Profil DMX</translation>
    </message>
    <message>
        <source>DMX personality description</source>
        <translation>Opis osobowości DMX</translation>
    </message>
    <message>
        <source>DMX start address</source>
        <translation>Adres startowy DMX</translation>
    </message>
    <message>
        <source>Slot info</source>
        <translation>Informacje slotu</translation>
    </message>
    <message>
        <source>Slot description</source>
        <translation>Opis slotu</translation>
    </message>
    <message>
        <source>Default slot value</source>
        <translation>Domyślna wartość slotu</translation>
    </message>
    <message>
        <source>Sensor definition</source>
        <translation>Definicja sensora</translation>
    </message>
    <message>
        <source>Sensor value</source>
        <translation>Wartość sensora</translation>
    </message>
    <message>
        <source>Record sensors</source>
        <translation>Zapisuj sensory</translation>
    </message>
    <message>
        <source>Device hours</source>
        <translation>Czas użycia urządzenia</translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation>Czas użycia lampy</translation>
    </message>
    <message>
        <source>Lamp strikes</source>
        <translation>Ilość uruchomień lampy</translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation>Aktualny stan lampy</translation>
    </message>
    <message>
        <source>Lamp on mode</source>
        <translation>Tryb pracy lampy</translation>
    </message>
    <message>
        <source>Device power cycles</source>
        <translation>Ilość uruchomień urządzenia</translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation>Odwrotne wyświetlanie</translation>
    </message>
    <message>
        <source>Display level</source>
        <translation>Poziom wyświetlania</translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation>Odwrócony obrót</translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation>Odwrócony przechył</translation>
    </message>
    <message>
        <source>Real time clock</source>
        <translation>Zegar czasu rzeczywistego</translation>
    </message>
    <message>
        <source>Identify device</source>
        <translation>Identyfikuj urządzenie</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Resetuj urządzenie</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>Stan zasilania</translation>
    </message>
    <message>
        <source>Perform self test</source>
        <translation>Uruchom auto test</translation>
    </message>
    <message>
        <source>Selftest description</source>
        <translation>Opis auto testu</translation>
    </message>
    <message>
        <source>Capture preset</source>
        <translation>Przechwyć preset</translation>
    </message>
    <message>
        <source>Preset playback</source>
        <translation>Odtwórz preset</translation>
    </message>
    <message>
        <source>DiscUniqueBranch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiscMute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiscUnmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan tilt swap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RDMForm</name>
    <message>
        <source>No devices found yet. Search the DMX line with &quot;Discovery&quot; or &quot;Discovery with data&quot; at the foot of the device list on the left.</source>
        <translation>Nie znaleziono jeszcze urządzeń. Przeszukaj linię DMX przyciskiem „Wyszukaj” lub „Wyszukaj z danymi” u dołu listy urządzeń po lewej.</translation>
    </message>
    <message>
        <source>No devices found yet. Open the device list with the arrow at the left edge of the window, then search the DMX line with &quot;Discovery&quot; or &quot;Discovery with data&quot; at the foot of the list.</source>
        <translation>Nie znaleziono jeszcze urządzeń. Otwórz listę urządzeń strzałką przy lewej krawędzi okna, a potem przeszukaj linię DMX przyciskiem „Wyszukaj” lub „Wyszukaj z danymi” u dołu listy.</translation>
    </message>
    <message>
        <source>STATUS MESSAGES</source>
        <translation>KOMUNIKATY STANU</translation>
    </message>
    <message>
        <source>Device model ID:</source>
        <translation>Model urządzenia ID:</translation>
    </message>
    <message>
        <source>Product category:</source>
        <translation>Kategoria produktu:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Producent:</translation>
    </message>
    <message>
        <source>Software version:</source>
        <translation>Wersja oprogramowania:</translation>
    </message>
    <message>
        <source>RDM protocol version:</source>
        <translation>Wersja protokołu RDM:</translation>
    </message>
    <message>
        <source>Device label:</source>
        <translation>Etykieta urządzenia:</translation>
    </message>
    <message>
        <source>Personality:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Footprint:</source>
        <translation>Ilość kanałów:</translation>
    </message>
    <message>
        <source>Start address:</source>
        <translation>Adres początkowy:</translation>
    </message>
    <message>
        <source>Device model ID</source>
        <translation>Model urządzenia ID</translation>
    </message>
    <message>
        <source>Product category</source>
        <translation>Kategoria produktu</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>RDM protocol version</source>
        <translation>Wersja protokołu RDM</translation>
    </message>
    <message>
        <source>Device label</source>
        <translation>Etykieta urządzenia</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>Ilość kanałów</translation>
    </message>
    <message>
        <source>Start address</source>
        <translation>Adres początkowy</translation>
    </message>
    <message>
        <source>STATISTIC</source>
        <translation>STATYSTYKI</translation>
    </message>
    <message>
        <source>SENSORS</source>
        <translation>CZUJNIKI</translation>
    </message>
    <message>
        <source>ADVANCED RDM PARAMETERS</source>
        <translation>ZAAWANSOWANE PARAMETRY RDM</translation>
    </message>
    <message>
        <source>Device log</source>
        <translation>Dziennik urządzenia</translation>
    </message>
</context>
<context>
    <name>RdmLogCsvWriter</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Sub-device</source>
        <translation>Pod-urządzenie</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Polls</source>
        <translation>Odpytania</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Czas trwania (ms)</translation>
    </message>
</context>
<context>
    <name>RdmLogDialog</name>
    <message>
        <source>Saved: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Pod</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>No RDM transactions yet</source>
        <translation>Brak transakcji RDM</translation>
    </message>
    <message>
        <source>No transaction matches the filters</source>
        <translation>Żadna transakcja nie pasuje do filtrów</translation>
    </message>
    <message>
        <source>%1 of %2 transactions shown (the log keeps the last %3), %4 DMX frames sent</source>
        <translation>Pokazano %1 z %2 transakcji (dziennik przechowuje ostatnie %3), wysłane ramki DMX: %4</translation>
    </message>
    <message>
        <source>Copy row</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Wyczyść dziennik</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Eksport CSV…</translation>
    </message>
    <message>
        <source>Export for Wireshark…</source>
        <translation>Eksport dla Wiresharka…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>RdmLogFormat</name>
    <message>
        <source>Add discovery</source>
        <translation>Dodatkowe wyszukanie</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>devices found: %1</source>
        <translation>znalezione urządzenia: %1</translation>
    </message>
    <message>
        <source>answered (%1 B)</source>
        <translation>odpowiedź (%1 B)</translation>
    </message>
    <message>
        <source>acknowledged without data</source>
        <translation>potwierdzone bez danych</translation>
    </message>
    <message>
        <source>refused (NACK), polls: %1</source>
        <translation>odmowa (NACK), odpytania: %1</translation>
    </message>
    <message>
        <source>no answer, polls: %1</source>
        <translation>brak odpowiedzi, odpytania: %1</translation>
    </message>
    <message>
        <source>not sent: not connected</source>
        <translation>nie wysłano: brak połączenia</translation>
    </message>
    <message>
        <source>not sent: the interface refused the request</source>
        <translation>nie wysłano: interfejs odrzucił żądanie</translation>
    </message>
    <message>
        <source>handed to the interface, outcome not read</source>
        <translation>przekazano do interfejsu, wynik nieodczytany</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>model 0x%1, footprint %2, personality %3 of %4, start %5, sub-devices %6, sensors %7</source>
        <translation>model 0x%1, liczba kanałów %2, tryb %3 z %4, adres %5, pod-urządzenia %6, czujniki %7</translation>
    </message>
    <message>
        <source>start %1</source>
        <translation>adres %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>personality %1 of %2</source>
        <translation>tryb %1 z %2</translation>
    </message>
    <message>
        <source>personality %1, footprint %2: %3</source>
        <translation>tryb %1, liczba kanałów %2: %3</translation>
    </message>
    <message>
        <source>slot %1: %2</source>
        <translation>slot %1: %2</translation>
    </message>
    <message>
        <source>sensor %1: %2</source>
        <translation>czujnik %1: %2</translation>
    </message>
    <message>
        <source>description of %1: %2</source>
        <translation>opis %1: %2</translation>
    </message>
</context>
<context>
    <name>RdmLogModel</name>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <translation>Nie można zapisać dziennika do %1: %2</translation>
    </message>
</context>
<context>
    <name>RdmLogPcapngWriter</name>
    <message>
        <source>Request as handed to the interface; its checksum is the interface&apos;s (bytes summed as signed values), not E1.20&apos;s.</source>
        <translation>Żądanie w postaci przekazanej do interfejsu; jego suma kontrolna jest sumą interfejsu (bajty sumowane jako wartości ze znakiem), a nie sumą E1.20.</translation>
    </message>
    <message>
        <source>Response rebuilt around the parameter data the interface handed back (the program never sees the whole message); E1.20 checksum.</source>
        <translation>Odpowiedź odtworzona wokół danych parametru zwróconych przez interfejs (program nigdy nie widzi całej wiadomości); suma kontrolna E1.20.</translation>
    </message>
</context>
<context>
    <name>RefusalStep</name>
    <message>
        <source>no poll reported a status: the refusal looks like silence, %1 poll(s) until the time-out</source>
        <translation>żadne odpytanie nie zgłosiło statusu: odmowa wygląda jak cisza, odpytania do upływu czasu: %1</translation>
    </message>
    <message>
        <source>refusal reported from poll %1 on as status 0x%2; it stayed in %3 of the %4 poll(s) after it</source>
        <translation>odmowa zgłaszana od odpytania %1 jako status 0x%2; utrzymała się w %3 z %4 kolejnych odpytań</translation>
    </message>
    <message>
        <source>Every responder refuses a GET of PID 0x%1: no data until the time-out.</source>
        <translation>Każde urządzenie odmawia GET dla PID 0x%1: brak danych do upływu czasu.</translation>
    </message>
    <message>
        <source>Refused by all; %1.</source>
        <translation>Odmówiły wszystkie; %1.</translation>
    </message>
    <message>
        <source>Not refused as expected: %1.</source>
        <translation>Brak oczekiwanej odmowy: %1.</translation>
    </message>
    <message>
        <source>A request every responder refuses</source>
        <translation>Zapytanie, którego odmawia każde urządzenie</translation>
    </message>
</context>
<context>
    <name>ReplaceFileDialog</name>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>Plik %1 już istnieje.
Zastąpić go?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ResetButtons</name>
    <message>
        <source>Warm</source>
        <translation>Ciepły</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Zimny</translation>
    </message>
</context>
<context>
    <name>RigLoader</name>
    <message>
        <source>%1: not a regular file; a rig is a JSON file</source>
        <translation>%1: to nie jest zwykły plik; zestaw to plik JSON</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB, too large for a rig file</source>
        <translation>%1: większy niż %2 MB, za duży na plik zestawu</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>%1: not valid JSON at byte %2: %3</source>
        <translation>%1: błędny JSON w bajcie %2: %3</translation>
    </message>
    <message>
        <source>%1: the rig must be a JSON object</source>
        <translation>%1: zestaw musi być obiektem JSON</translation>
    </message>
    <message>
        <source>%1: %2: the key is given twice in one object</source>
        <translation>%1: %2: klucz występuje dwa razy w jednym obiekcie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;responders&quot; is missing</source>
        <translation>brak klucza &quot;responders&quot;</translation>
    </message>
    <message>
        <source>the rig holds more than %1 units, roots and sub-devices together</source>
        <translation>liczba urządzeń w zestawie (głównych i podurządzeń łącznie) przekracza %1</translation>
    </message>
    <message>
        <source>UID %1 is used twice</source>
        <translation>UID %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>the serial number must be decimal digits</source>
        <translation>numer seryjny musi się składać z cyfr dziesiętnych</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>nie podano</translation>
    </message>
    <message>
        <source>a UID is 12 hexadecimal digits</source>
        <translation>UID to 12 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>UID %1 cannot stand for a device</source>
        <translation>UID %1 nie może oznaczać urządzenia</translation>
    </message>
    <message>
        <source>must be &quot;answers&quot;, &quot;phantom&quot; or &quot;listedTwice&quot;</source>
        <translation>dozwolone wartości: &quot;answers&quot;, &quot;phantom&quot; lub &quot;listedTwice&quot;</translation>
    </message>
    <message>
        <source>a unit with personalities takes the footprint of its personality</source>
        <translation>urządzenie z profilami przyjmuje liczbę kanałów swojego profilu</translation>
    </message>
    <message>
        <source>the unit has no personalities</source>
        <translation>urządzenie nie ma profili</translation>
    </message>
    <message>
        <source>each personality describes its own slots</source>
        <translation>każdy profil opisuje własne sloty</translation>
    </message>
    <message>
        <source>PID %1 is listed twice</source>
        <translation>PID %1 występuje na liście dwa razy</translation>
    </message>
    <message>
        <source>describes %1 slots of a footprint of %2</source>
        <translation>liczba opisanych slotów (%1) nie zgadza się z liczbą kanałów (%2)</translation>
    </message>
    <message>
        <source>a secondary slot names its primary slot</source>
        <translation>slot pomocniczy wskazuje swój slot główny, nie etykietę</translation>
    </message>
    <message>
        <source>only a secondary slot has a primary slot</source>
        <translation>slot główny wskazuje się tylko dla slotu pomocniczego</translation>
    </message>
    <message>
        <source>must be [value] or [value, value]</source>
        <translation>wymagana postać: [wartość] lub [wartość, wartość]</translation>
    </message>
    <message>
        <source>must be [lowest, highest]</source>
        <translation>wymagana postać: [najniższa, najwyższa]</translation>
    </message>
    <message>
        <source>the lowest value is above the highest</source>
        <translation>najniższa wartość jest większa od najwyższej</translation>
    </message>
    <message>
        <source>the sensor keeps no lowest and highest values</source>
        <translation>czujnik nie przechowuje wartości najniższej i najwyższej</translation>
    </message>
    <message>
        <source>must lie within the range</source>
        <translation>musi się mieścić w zakresie</translation>
    </message>
    <message>
        <source>the sensor keeps no recorded value</source>
        <translation>czujnik nie przechowuje zapisanej wartości</translation>
    </message>
    <message>
        <source>the low value is above the high one</source>
        <translation>dolna wartość jest większa od górnej</translation>
    </message>
    <message>
        <source>%1 is not a parameter a unit lists; labels, start address, personalities and sensors have their own keys</source>
        <translation>%1 nie jest parametrem z listy urządzenia; etykiety, adres początkowy, profile i czujniki mają własne klucze</translation>
    </message>
    <message>
        <source>%1 is neither a standard nor a manufacturer-specific PID</source>
        <translation>%1 nie jest ani standardowym PID, ani PID specyficznym dla producenta</translation>
    </message>
    <message>
        <source>unknown data type; one of NotDefined, BitField, Ascii, UnsignedByte, SignedByte, UnsignedWord, SignedWord, UnsignedDword, SignedDword</source>
        <translation>nieznany typ danych; dozwolone: NotDefined, BitField, Ascii, UnsignedByte, SignedByte, UnsignedWord, SignedWord, UnsignedDword, SignedDword</translation>
    </message>
    <message>
        <source>must be &quot;get&quot;, &quot;set&quot; or &quot;getset&quot;</source>
        <translation>dozwolone wartości: &quot;get&quot;, &quot;set&quot; lub &quot;getset&quot;</translation>
    </message>
    <message>
        <source>must be a whole number of %1-byte values</source>
        <translation>musi być wielokrotnością rozmiaru wartości (%1 B)</translation>
    </message>
    <message>
        <source>only numeric parameters have a range</source>
        <translation>zakres mają tylko parametry liczbowe</translation>
    </message>
    <message>
        <source>%1 values for room for %2</source>
        <translation>za dużo wartości: %1, miejsca jest na %2</translation>
    </message>
    <message>
        <source>must be hexadecimal bytes</source>
        <translation>musi być ciągiem bajtów w zapisie szesnastkowym</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>musi być obiektem</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>musi być listą</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>liczba pozycji przekracza %1</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nieznany klucz</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <translation>%1 wykracza poza zakres od %2 do %3</translation>
    </message>
    <message>
        <source>unknown name %1</source>
        <translation>nieznana nazwa %1</translation>
    </message>
    <message>
        <source>must be a name</source>
        <translation>musi być nazwą</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>musi być tekstem</translation>
    </message>
    <message>
        <source>only Latin-1 characters travel in RDM texts</source>
        <translation>teksty RDM mogą zawierać tylko znaki Latin-1</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>za długi tekst (maks. %1 zn.)</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>dozwolone wartości: true lub false</translation>
    </message>
</context>
<context>
    <name>RigWriter</name>
    <message>
        <source>not all of it could be written; the disk may be full</source>
        <translation>nie udało się zapisać całości; dysk może być pełny</translation>
    </message>
</context>
<context>
    <name>RootDeviceTile</name>
    <message>
        <source>The device reports a warning or an error</source>
        <translation>Urządzenie zgłasza ostrzeżenie lub błąd</translation>
    </message>
    <message>
        <source>Did not answer</source>
        <translation>Brak odpowiedzi</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SaveRigDialog</name>
    <message>
        <source>Save rig as</source>
        <translation>Zapisz zestaw jako</translation>
    </message>
    <message>
        <source>Rig (JSON)</source>
        <translation>Zestaw (JSON)</translation>
    </message>
</context>
<context>
    <name>SceneGraphBackend</name>
    <message>
        <source>OpenGL is not available here; drawing with Qt Quick&apos;s software renderer.</source>
        <translation>OpenGL jest tu niedostępny; okno jest rysowane programowym rendererem Qt Quick.</translation>
    </message>
</context>
<context>
    <name>SensorRow</name>
    <message>
        <source>Lowest detected:</source>
        <translation>Najniższa wykryta:</translation>
    </message>
    <message>
        <source>Highest detected:</source>
        <translation>Najwyższa wykryta:</translation>
    </message>
    <message>
        <source>Recorded:</source>
        <translation>Zapisana:</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ostatnia aktualizacja</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>ODŚWIEŻ</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
</context>
<context>
    <name>SensorsList</name>
    <message>
        <source>NO SENSORS DATA TO DISPLAY</source>
        <translation>BRAK CZUJNIKÓW DO WYŚWIETLENIA</translation>
    </message>
</context>
<context>
    <name>SetSelectedDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Set current channel</source>
        <translation>Ustaw aktualny kanał</translation>
    </message>
    <message>
        <source>Set channels in range</source>
        <translation>Ustaw kanały w przedziale</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Co każdy</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>kanał</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>SlotNames</name>
    <message>
        <source>Intensity</source>
        <translation>Intensywność</translation>
    </message>
    <message>
        <source>Intensity master</source>
        <translation>Intensywność główna</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Colour wheel</source>
        <translation>Koło kolorów</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Colour correction</source>
        <translation>Korekcja barwy</translation>
    </message>
    <message>
        <source>Colour scroll</source>
        <translation>Scroller kolorów</translation>
    </message>
    <message>
        <source>Colour semaphore</source>
        <translation>Semafor kolorów</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bursztynowy</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Ciepły biały</translation>
    </message>
    <message>
        <source>Cool white</source>
        <translation>Zimny biały</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Gobo wheel</source>
        <translation>Koło gobo</translation>
    </message>
    <message>
        <source>Rotating gobo wheel</source>
        <translation>Koło gobo obrotowych</translation>
    </message>
    <message>
        <source>Prism wheel</source>
        <translation>Pryzmat</translation>
    </message>
    <message>
        <source>Effects wheel</source>
        <translation>Koło efektów</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Stroboskop</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Framing shutter</source>
        <translation>Przesłony kadrujące</translation>
    </message>
    <message>
        <source>Shutter rotation</source>
        <translation>Obrót przesłon</translation>
    </message>
    <message>
        <source>Douser</source>
        <translation>Wygaszacz</translation>
    </message>
    <message>
        <source>Barn door</source>
        <translation>Wrota</translation>
    </message>
    <message>
        <source>Lamp control</source>
        <translation>Sterowanie lampą</translation>
    </message>
    <message>
        <source>Fixture control</source>
        <translation>Sterowanie urządzeniem</translation>
    </message>
    <message>
        <source>Fixture speed</source>
        <translation>Prędkość urządzenia</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Sterowanie zasilaniem</translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation>Sterowanie wentylatorem</translation>
    </message>
    <message>
        <source>Heater control</source>
        <translation>Sterowanie grzałką</translation>
    </message>
    <message>
        <source>Fountain control</source>
        <translation>Sterowanie fontanną</translation>
    </message>
    <message>
        <source>%1 fine</source>
        <translation>%1 (dokładnie)</translation>
    </message>
    <message>
        <source>%1 timing</source>
        <translation>%1 – czas</translation>
    </message>
    <message>
        <source>%1 speed</source>
        <translation>%1 – prędkość</translation>
    </message>
    <message>
        <source>%1 control</source>
        <translation>%1 – sterowanie</translation>
    </message>
    <message>
        <source>%1 index</source>
        <translation>%1 – pozycja</translation>
    </message>
    <message>
        <source>%1 rotation</source>
        <translation>%1 – obrót</translation>
    </message>
    <message>
        <source>%1 index and rotation</source>
        <translation>%1 – pozycja i obrót</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Dokładnie</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Index and rotation</source>
        <translation>Pozycja i obrót</translation>
    </message>
</context>
<context>
    <name>StatisticsList</name>
    <message>
        <source>NO STATISTICS TO DISPLAY</source>
        <translation>BRAK STATYSTYK DO WYŚWIETLENIA</translation>
    </message>
</context>
<context>
    <name>StatusList</name>
    <message>
        <source>Root device</source>
        <translation>Urządzenie główne</translation>
    </message>
    <message>
        <source>Sub-device %1</source>
        <translation>Urządzenie podrzędne %1</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Last message</source>
        <translation>Ostatni komunikat</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Advisory cleared</source>
        <translation>Informacja nieaktualna</translation>
    </message>
    <message>
        <source>Warning cleared</source>
        <translation>Ostrzeżenie usunięte</translation>
    </message>
    <message>
        <source>Error cleared</source>
        <translation>Błąd usunięty</translation>
    </message>
    <message>
        <source>Type 0x%1</source>
        <translation>Typ 0x%1</translation>
    </message>
    <message>
        <source>%1 failed calibration</source>
        <translation>%1: błąd kalibracji</translation>
    </message>
    <message>
        <source>%1 sensor not found</source>
        <translation>%1: nie znaleziono czujnika</translation>
    </message>
    <message>
        <source>%1 sensor always on</source>
        <translation>%1: czujnik stale aktywny</translation>
    </message>
    <message>
        <source>%1 feedback error</source>
        <translation>%1: błąd sprzężenia zwrotnego</translation>
    </message>
    <message>
        <source>%1 index circuit error</source>
        <translation>%1: błąd układu pozycjonowania</translation>
    </message>
    <message>
        <source>Lamp doused</source>
        <translation>Lampa wygaszona</translation>
    </message>
    <message>
        <source>Lamp failed to strike</source>
        <translation>Lampa nie zapaliła się</translation>
    </message>
    <message>
        <source>Lamp access open</source>
        <translation>Otwarta osłona lampy</translation>
    </message>
    <message>
        <source>Lamp on without command</source>
        <translation>Lampa włączona bez polecenia</translation>
    </message>
    <message>
        <source>Sensor %1 over temperature at %2 °C</source>
        <translation>Czujnik %1: przegrzanie, %2 °C</translation>
    </message>
    <message>
        <source>Sensor %1 under temperature at %2 °C</source>
        <translation>Czujnik %1: zbyt niska temperatura, %2 °C</translation>
    </message>
    <message>
        <source>Sensor %1 out of range</source>
        <translation>Czujnik %1 poza zakresem</translation>
    </message>
    <message>
        <source>Phase %1 over voltage at %2 V</source>
        <translation>Faza %1: przepięcie, %2 V</translation>
    </message>
    <message>
        <source>Phase %1 under voltage at %2 V</source>
        <translation>Faza %1: zbyt niskie napięcie, %2 V</translation>
    </message>
    <message>
        <source>Phase %1 over current at %2 A</source>
        <translation>Faza %1: przeciążenie, %2 A</translation>
    </message>
    <message>
        <source>Phase %1 under current at %2 A</source>
        <translation>Faza %1: zbyt mały prąd, %2 A</translation>
    </message>
    <message>
        <source>Phase %1 is at %2 degrees</source>
        <translation>Faza %1: przesunięcie %2°</translation>
    </message>
    <message>
        <source>Phase %1 error</source>
        <translation>Faza %1: błąd</translation>
    </message>
    <message>
        <source>%1 A</source>
        <translation>%1 A</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>No dimmer</source>
        <translation>Brak ściemniacza</translation>
    </message>
    <message>
        <source>Tripped breaker</source>
        <translation>Zadziałał wyłącznik</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Dimmer failure</source>
        <translation>Awaria ściemniacza</translation>
    </message>
    <message>
        <source>Dimmer panic mode</source>
        <translation>Ściemniacz w trybie awaryjnym</translation>
    </message>
    <message>
        <source>Lamp or cable failure</source>
        <translation>Awaria lampy lub przewodu</translation>
    </message>
    <message>
        <source>%1 ready</source>
        <translation>%1: gotowe</translation>
    </message>
    <message>
        <source>%1 not ready</source>
        <translation>%1: niegotowe</translation>
    </message>
    <message>
        <source>%1 low fluid</source>
        <translation>%1: niski poziom płynu</translation>
    </message>
    <message>
        <source>Message 0x%1 (%2, %3)</source>
        <translation>Komunikat 0x%1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>SystemNativeEventFilter</name>
    <message>
        <source>USB device events are not available; plugging the interface in or out will not be noticed</source>
        <translation>Zdarzenia urządzeń USB są niedostępne; program nie zauważy podłączenia ani odłączenia interfejsu</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>TimingStep</name>
    <message>
        <source>lower limits</source>
        <translation>dolne granice</translation>
    </message>
    <message>
        <source>upper limits</source>
        <translation>górne granice</translation>
    </message>
    <message>
        <source>defaults</source>
        <translation>wartości domyślne</translation>
    </message>
    <message>
        <source>SET_DMX_TIMEOUTS taken (16 bytes) for the lower and upper limits of the DMX OUT page and for the defaults.</source>
        <translation>SET_DMX_TIMEOUTS przyjęte (16 bajtów) dla dolnych i górnych granic strony DMX OUT oraz dla wartości domyślnych.</translation>
    </message>
    <message>
        <source>All three taken.</source>
        <translation>Wszystkie trzy przyjęte.</translation>
    </message>
    <message>
        <source>Not taken: %1.</source>
        <translation>Nieprzyjęte: %1.</translation>
    </message>
    <message>
        <source>Line timing</source>
        <translation>Czasy linii</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Not declared</source>
        <comment>product category</comment>
        <translation>Niezdefiniowana</translation>
    </message>
    <message>
        <source>Fixture</source>
        <comment>product category</comment>
        <translation>Urządzenie oświetleniowe</translation>
    </message>
    <message>
        <source>Fixture fixed</source>
        <comment>product category</comment>
        <translation>Urządzenie oświetleniowe stałe</translation>
    </message>
    <message>
        <source>Fixture moving yoke</source>
        <comment>product category</comment>
        <translation>Urządzenie oświetleniowe z ruchomym jarzmem</translation>
    </message>
    <message>
        <source>Fixture moving mirror</source>
        <comment>product category</comment>
        <translation>Urządzenie oświetleniowe z ruchomym lustrem</translation>
    </message>
    <message>
        <source>Fixture other</source>
        <comment>product category</comment>
        <translation>Urządzenie oświetleniowe, inne</translation>
    </message>
    <message>
        <source>Fixture accessory</source>
        <comment>product category</comment>
        <translation>Akcesorium urządzenia oświetleniowego</translation>
    </message>
    <message>
        <source>Scrollers / Color changes</source>
        <comment>product category</comment>
        <translation>Zmieniacze kolorów / scrollery</translation>
    </message>
    <message>
        <source>Yoke add-on</source>
        <comment>product category</comment>
        <translation>Nakładka na jarzmo</translation>
    </message>
    <message>
        <source>Moving mirror add-on</source>
        <comment>product category</comment>
        <translation>Nakładka z ruchomym lustrem</translation>
    </message>
    <message>
        <source>Effects Discs</source>
        <comment>product category</comment>
        <translation>Tarcze efektów</translation>
    </message>
    <message>
        <source>Gobo Rotators / Iris / Shutters/ Dousers Beam modifiers</source>
        <comment>product category</comment>
        <translation>Modyfikatory wiązki: rotatory gobo / irysy / przesłony / wygaszacze</translation>
    </message>
    <message>
        <source>Fixture accessory other</source>
        <comment>product category</comment>
        <translation>Akcesorium urządzenia oświetleniowego, inne</translation>
    </message>
    <message>
        <source>Projector</source>
        <comment>product category</comment>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Projector fixed</source>
        <comment>product category</comment>
        <translation>Projektor stały</translation>
    </message>
    <message>
        <source>Projector moving yoke</source>
        <comment>product category</comment>
        <translation>Projektor z ruchomym jarzmem</translation>
    </message>
    <message>
        <source>Projector moving mirror</source>
        <comment>product category</comment>
        <translation>Projektor z ruchomym lustrem</translation>
    </message>
    <message>
        <source>Projector other</source>
        <comment>product category</comment>
        <translation>Projektor, inny</translation>
    </message>
    <message>
        <source>Atmospheric</source>
        <comment>product category</comment>
        <translation>Efekty atmosferyczne</translation>
    </message>
    <message>
        <source>Fogger / Hazer ? flame, etc.</source>
        <comment>product category</comment>
        <translation>Wytwornica dymu / mgły, płomienie itp.</translation>
    </message>
    <message>
        <source>Atmospheric pyro</source>
        <comment>product category</comment>
        <translation>Pirotechnika</translation>
    </message>
    <message>
        <source>Atmospheric other</source>
        <comment>product category</comment>
        <translation>Efekty atmosferyczne, inne</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <comment>product category</comment>
        <translation>Ściemniacz</translation>
    </message>
    <message>
        <source>Dimmer AC Incandescent (AC &gt; 50V)</source>
        <comment>product category</comment>
        <translation>Ściemniacz AC do żarówek (AC &gt; 50 V)</translation>
    </message>
    <message>
        <source>Dimmer AC fluorescent</source>
        <comment>product category</comment>
        <translation>Ściemniacz AC do świetlówek</translation>
    </message>
    <message>
        <source>Dimmer AC cold-cathode</source>
        <comment>product category</comment>
        <translation>Ściemniacz AC do lamp z zimną katodą</translation>
    </message>
    <message>
        <source>Non-Dim module in dimmer rack</source>
        <comment>product category</comment>
        <translation>Moduł bez ściemniania w szafie ściemniaczy</translation>
    </message>
    <message>
        <source>Dimmer AC ELV (AC &lt;= 50V)</source>
        <comment>product category</comment>
        <translation>Ściemniacz AC niskonapięciowy (AC &lt;= 50 V)</translation>
    </message>
    <message>
        <source>Dimmer AC other</source>
        <comment>product category</comment>
        <translation>Ściemniacz AC, inny</translation>
    </message>
    <message>
        <source>Dimmer DC level (variable output)</source>
        <comment>product category</comment>
        <translation>Ściemniacz DC napięciowy (regulowane wyjście)</translation>
    </message>
    <message>
        <source>Dimmer DC PWM (chopped output)</source>
        <comment>product category</comment>
        <translation>Ściemniacz DC PWM (wyjście impulsowe)</translation>
    </message>
    <message>
        <source>Specialized LED dimmer</source>
        <comment>product category</comment>
        <translation>Specjalizowany ściemniacz LED</translation>
    </message>
    <message>
        <source>Dimmer other</source>
        <comment>product category</comment>
        <translation>Ściemniacz, inny</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>product category</comment>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>Contractor racks, other forms of power controllers</source>
        <comment>product category</comment>
        <translation>Szafy stycznikowe i inne sterowniki zasilania</translation>
    </message>
    <message>
        <source>Generators</source>
        <comment>product category</comment>
        <translation>Generatory</translation>
    </message>
    <message>
        <source>Power other</source>
        <comment>product category</comment>
        <translation>Zasilanie, inne</translation>
    </message>
    <message>
        <source>Scenic</source>
        <comment>product category</comment>
        <translation>Scenografia</translation>
    </message>
    <message>
        <source>Rotators / Kabuki drops, etc.</source>
        <comment>product category</comment>
        <translation>Obrotnice / zrzuty kabuki itp.</translation>
    </message>
    <message>
        <source>Scenic other</source>
        <comment>product category</comment>
        <translation>Scenografia, inne</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>product category</comment>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Splitters / repeaters / data patch / ethernet products used to distribute DMX universes</source>
        <comment>product category</comment>
        <translation>Rozgałęźniki / wzmacniacze / krosownice / urządzenia sieciowe do rozprowadzania linii DMX</translation>
    </message>
    <message>
        <source>Protocol conversion analog decoders</source>
        <comment>product category</comment>
        <translation>Konwertery protokołów, dekodery analogowe</translation>
    </message>
    <message>
        <source>Data other</source>
        <comment>product category</comment>
        <translation>Dane, inne</translation>
    </message>
    <message>
        <source>AV</source>
        <comment>product category</comment>
        <translation>Audio i wideo</translation>
    </message>
    <message>
        <source>Audio controller or device</source>
        <comment>product category</comment>
        <translation>Sterownik lub urządzenie audio</translation>
    </message>
    <message>
        <source>Video controller or display device</source>
        <comment>product category</comment>
        <translation>Sterownik wideo lub urządzenie wyświetlające</translation>
    </message>
    <message>
        <source>AV other</source>
        <comment>product category</comment>
        <translation>Audio i wideo, inne</translation>
    </message>
    <message>
        <source>Monitor</source>
        <comment>product category</comment>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Product that monitors AC line</source>
        <comment>product category</comment>
        <translation>Monitorowanie sieci AC</translation>
    </message>
    <message>
        <source>Product that monitors DC line</source>
        <comment>product category</comment>
        <translation>Monitorowanie linii DC</translation>
    </message>
    <message>
        <source>Product that monitors environmental parameter</source>
        <comment>product category</comment>
        <translation>Monitorowanie warunków otoczenia</translation>
    </message>
    <message>
        <source>Monitor other</source>
        <comment>product category</comment>
        <translation>Monitorowanie, inne</translation>
    </message>
    <message>
        <source>Control</source>
        <comment>product category</comment>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Controller</source>
        <comment>product category</comment>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Backup device</source>
        <comment>product category</comment>
        <translation>Urządzenie zapasowe</translation>
    </message>
    <message>
        <source>Control other</source>
        <comment>product category</comment>
        <translation>Sterowanie, inne</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>product category</comment>
        <translation>Testowanie</translation>
    </message>
    <message>
        <source>Test equipment</source>
        <comment>product category</comment>
        <translation>Sprzęt testowy</translation>
    </message>
    <message>
        <source>Test other</source>
        <comment>product category</comment>
        <translation>Testowanie, inne</translation>
    </message>
    <message>
        <source>No description</source>
        <comment>product category</comment>
        <translation>Brak opisu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Opór</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyśpieszenie</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Position x</source>
        <translation>Pozycja x</translation>
    </message>
    <message>
        <source>Position y</source>
        <translation>Pozycja y</translation>
    </message>
    <message>
        <source>Position z</source>
        <translation>Pozycja z</translation>
    </message>
    <message>
        <source>Luminous intensity</source>
        <translation>Natężenie światła</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Strumień świetlny</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Natężenie oświetlenia</translation>
    </message>
    <message>
        <source>Chrominance red</source>
        <translation>Składowa czerwona</translation>
    </message>
    <message>
        <source>Chrominance green</source>
        <translation>Składowa zielona</translation>
    </message>
    <message>
        <source>Chrominance blue</source>
        <translation>Składowa niebieska</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Czujnik stykowy</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Counter 16 bit</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inna</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznana</translation>
    </message>
    <message>
        <source>No demonstrable light output</source>
        <translation>Brak widocznych wyjść świetlnych</translation>
    </message>
    <message>
        <source>Arc-Lamp ignite</source>
        <translation>Łuk lampy zapalony</translation>
    </message>
    <message>
        <source>Arc-Lamp reduced power mode</source>
        <translation>Łuk lampy w trybie zredukowanej mocy</translation>
    </message>
    <message>
        <source>Lamp not installed</source>
        <translation>Lampa niezainstalowana</translation>
    </message>
    <message>
        <source>Lamp error</source>
        <translation>Błąd lampy</translation>
    </message>
    <message>
        <source>Manufacturer specific</source>
        <translation>Specyficzne dla producenta</translation>
    </message>
    <message>
        <source>Lamp stays off until directly instructed to strike</source>
        <translation>Lampa pozostaje wyłączona, dopóki nie zostanie bezpośrednio wyzwolona</translation>
    </message>
    <message>
        <source>Lamp strikes upon receiving a DMX signal</source>
        <translation>Uruchomienie lampy po otrzymaniu sygnału DMX</translation>
    </message>
    <message>
        <source>Lamp strikes automatically at power-up</source>
        <translation>Uruchomienie lampy automatycznie po podaniu zasilania</translation>
    </message>
    <message>
        <source>Lamp strikes after calibration or homing procedure</source>
        <translation>Uruchomienie lampy po kalibracji lub procedurze naprowadzania</translation>
    </message>
    <message>
        <source>Completely disengages power to device. Device can no longer respond.</source>
        <translation>Całkowicie odłącza zasilanie. Urządzenie nie może już odpowiadać.</translation>
    </message>
    <message>
        <source>Reduced power mode, may require device reset to return to normal operation. Device still responds to messages.</source>
        <translation>Zmniejszony tryb mocy, może wymagać restartu aby powrócić do normalnego stanu. Urządzenie nadal odpowiada na wiadomości.</translation>
    </message>
    <message>
        <source>Reduced power mode. Device can return to NORMAL without a reset. Device still responds to messages.</source>
        <translation>Zmniejszony tryb mocy. Urządzenie może powrócić do normalnego stanu bez restartu. Urządzenie nadal odpowiada na wiadomości.</translation>
    </message>
    <message>
        <source>Normal operating mode.</source>
        <translation>Normalny tryb działania.</translation>
    </message>
    <message>
        <source>The user manual is not installed.</source>
        <translation>Instrukcja obsługi nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>No program to open the user manual (PDF) was found.</source>
        <translation>Nie znaleziono programu do otwarcia instrukcji obsługi (PDF).</translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zt460</name>
    <message>
        <source>No devices found</source>
        <translation>Nie znaleziono urządzeń</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ZT460</source>
        <translation>ZT460</translation>
    </message>
    <message>
        <source>RDM</source>
        <translation>RDM</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADRES</translation>
    </message>
    <message>
        <source>DMX OUT</source>
        <translation>WYJŚCIE DMX</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>POŁĄCZONY</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>ROZŁĄCZONY</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>PROSZĘ CZEKAĆ</translation>
    </message>
    <message>
        <source>Interface: %1
Serial number: %2
Firmware: %3</source>
        <translation>Interfejs: %1
Numer seryjny: %2
Oprogramowanie układowe: %3</translation>
    </message>
    <message>
        <source>SN: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> FW: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
