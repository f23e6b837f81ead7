<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>sv::AboutScreen</name>
    <message>
        <source>About: Starvault</source>
        <translation>Über Starvault</translation>
    </message>
    <message>
        <source>ABOUT: STARVAULT</source>
        <translation>ÜBER STARVAULT</translation>
    </message>
    <message>
        <source>Written by the Starvault developers</source>
        <translation>Geschrieben von den Starvault-Entwicklern</translation>
    </message>
    <message>
        <source>In Association With</source>
        <translation>In Zusammenarbeit mit</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>the makers of the free tools it is built with</source>
        <translation>den Machern der freien Werkzeuge, mit denen es gebaut ist</translation>
    </message>
    <message>
        <source>Ship and unit pictures painted by the game&apos;s own code</source>
        <translation>Bilder der Schiffe und Einheiten vom Spiel selbst gemalt</translation>
    </message>
    <message>
        <source>Explosion animations painted by the game&apos;s own code</source>
        <translation>Explosionsanimationen vom Spiel selbst gemalt</translation>
    </message>
    <message>
        <source>Sound effects synthesised with SoX</source>
        <translation>Klangeffekte mit SoX synthetisiert</translation>
    </message>
    <message>
        <source>Music composed for this game in ABC notation and played with the TimGM6mb SoundFont</source>
        <translation>Musik für dieses Spiel in ABC-Notation komponiert und mit dem SoundFont TimGM6mb gespielt</translation>
    </message>
    <message>
        <source>All Rights Reserved for their Respective Proprietors</source>
        <translation>Alle Rechte bei ihren jeweiligen Eigentümern</translation>
    </message>
    <message>
        <source>Programming and coding by the Starvault developers, written from the game&apos;s own design without borrowed examples</source>
        <translation>Programmierung durch die Starvault-Entwickler, nach dem eigenen Entwurf des Spiels geschrieben, ohne entlehnte Vorlagen</translation>
    </message>
    <message>
        <source>Concept and story by the Starvault developers</source>
        <translation>Idee und Geschichte von den Starvault-Entwicklern</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Starvault developers, free software under the GNU GPL version 3 or later</source>
        <translation>Copyright (C) 2026 die Starvault-Entwickler, freie Software unter der GNU GPL Version 3 oder später</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6, FluidSynth and SDL2, and set in Liberation Sans (SIL Open Font License 1.1) and Roboto Condensed (Apache License 2.0)</source>
        <translation>Geschrieben in C++ mit Qt 6, FluidSynth und SDL2, gesetzt in Liberation Sans (SIL Open Font License 1.1) und Roboto Condensed (Apache License 2.0)</translation>
    </message>
</context>
<context>
    <name>sv::ArmyScreen</name>
    <message>
        <source>Infantry:</source>
        <translation>Infanterie:</translation>
    </message>
    <message>
        <source>Shock Troops:</source>
        <translation>Stoßtruppen:</translation>
    </message>
    <message>
        <source>Colonial Guard:</source>
        <translation>Kolonialgarde:</translation>
    </message>
    <message>
        <source>Marines:</source>
        <translation>Marines:</translation>
    </message>
    <message>
        <source>Mech Speeder:</source>
        <translation>Mech-Gleiter:</translation>
    </message>
    <message>
        <source>Mech Armor:</source>
        <translation>Mech-Panzer:</translation>
    </message>
    <message>
        <source>Battle Tanks:</source>
        <translation>Kampfpanzer:</translation>
    </message>
    <message>
        <source>Siege Tanks:</source>
        <translation>Sturmpanzer:</translation>
    </message>
    <message>
        <source>Mech Artillery:</source>
        <translation>Mech-Artillerie:</translation>
    </message>
    <message>
        <source>Battle Mech:</source>
        <translation>Kampf-Mech:</translation>
    </message>
    <message>
        <source>Siege Artillery:</source>
        <translation>Haubitzen:</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Armee</translation>
    </message>
    <message>
        <source>Army Training Command</source>
        <translation>Armee-Ausbildungskommando</translation>
    </message>
    <message>
        <source>Available Training Resources:</source>
        <translation>Verfügbare Ausbildungsmittel:</translation>
    </message>
    <message>
        <source>Training Resources Used:</source>
        <translation>Eingesetzte Ausbildungsmittel:</translation>
    </message>
    <message>
        <source>Available Recruits:</source>
        <translation>Verfügbare Rekruten:</translation>
    </message>
    <message>
        <source>Recruits Assigned:</source>
        <translation>Zugeteilte Rekruten:</translation>
    </message>
    <message>
        <source>Train Troops:</source>
        <translation>Ausbildung:</translation>
    </message>
    <message>
        <source>&amp;TRAIN</source>
        <translation>&amp;SCHULEN</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ABBRUCH</translation>
    </message>
    <message>
        <source>%1 to train</source>
        <extracomment>What a screen reader says of a unit&apos;s entry box: &quot;Infantry to train&quot;.</extracomment>
        <translation>%1 auszubilden</translation>
    </message>
</context>
<context>
    <name>sv::ColonyScreen</name>
    <message>
        <source>Farms:</source>
        <translation>Farmen:</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Minen:</translation>
    </message>
    <message>
        <source>Factories:</source>
        <translation>Fabriken:</translation>
    </message>
    <message>
        <source>Labs:</source>
        <translation>Labore:</translation>
    </message>
    <message>
        <source>Draft:</source>
        <translation>Einberufung:</translation>
    </message>
    <message>
        <source>There is insufficient food being produced to feed the population. If this continues, starvation will occur! Are you sure you want to allow this?</source>
        <translation>Es werden nicht genug Nahrungsmittel erzeugt, um die Bevölkerung zu ernähren. Wenn das so bleibt, wird es eine Hungersnot geben! Wollen Sie das wirklich zulassen?</translation>
    </message>
    <message>
        <source>Colony Screen</source>
        <translation>Kolonie</translation>
    </message>
    <message>
        <source>Colony Name:</source>
        <translation>Name der Kolonie:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Zugehörigkeit:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Land:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Residences:</source>
        <translation>Wohnanlagen:</translation>
    </message>
    <message>
        <source>Barracks:</source>
        <translation>Kasernen:</translation>
    </message>
    <message>
        <source>Population:</source>
        <translation>Bevölkerung:</translation>
    </message>
    <message>
        <source>Unemployed:</source>
        <translation>Arbeitslose:</translation>
    </message>
    <message>
        <source>Employed:</source>
        <translation>Beschäftigte:</translation>
    </message>
    <message>
        <source>Food Produced:</source>
        <translation>Nahrung erzeugt:</translation>
    </message>
    <message>
        <source>Food Needed:</source>
        <translation>Nahrungsbedarf:</translation>
    </message>
    <message>
        <source>Food Surplus:</source>
        <translation>Nahrungsbilanz:</translation>
    </message>
    <message>
        <source>&amp;Production</source>
        <translation>&amp;Produktion</translation>
    </message>
    <message>
        <source>&amp;Research</source>
        <translation>&amp;Forschung</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;ZURÜCK</translation>
    </message>
    <message>
        <source>Colony Of:   %1</source>
        <translation>Kolonie von:   %1</translation>
    </message>
    <message>
        <source>Food Shortage</source>
        <translation>Nahrungsmangel</translation>
    </message>
    <message>
        <source>%1 built</source>
        <extracomment>What a screen reader says of a structure count: &quot;Farms built&quot;.</extracomment>
        <translation>%1 gebaut</translation>
    </message>
</context>
<context>
    <name>sv::ConstructionScreen</name>
    <message>
        <source>Construction</source>
        <translation>Bauwesen</translation>
    </message>
    <message>
        <source>Available Construction Resources:</source>
        <translation>Verfügbare Baumittel:</translation>
    </message>
    <message>
        <source>Construction Resources Used:</source>
        <translation>Eingesetzte Baumittel:</translation>
    </message>
    <message>
        <source>Structures:</source>
        <translation>Gebäude:</translation>
    </message>
    <message>
        <source>&amp;BUILD</source>
        <translation>&amp;BAUEN</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ABBRUCH</translation>
    </message>
    <message>
        <source>Insufficient Construction Resources</source>
        <translation>Nicht genug Baumittel</translation>
    </message>
    <message>
        <source>The %1 order is too large. An order must lie between -32768 and 32767.</source>
        <translation>Der Auftrag für %1 ist zu groß. Ein Auftrag muss zwischen -32768 und 32767 liegen.</translation>
    </message>
    <message>
        <source>The %1 order is too small. An order must lie between -32768 and 32767.</source>
        <translation>Der Auftrag für %1 ist zu klein. Ein Auftrag muss zwischen -32768 und 32767 liegen.</translation>
    </message>
    <message>
        <source>Residences:</source>
        <translation>Wohnanlagen:</translation>
    </message>
    <message>
        <source>Farms:</source>
        <translation>Farmen:</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Minen:</translation>
    </message>
    <message>
        <source>Factories:</source>
        <translation>Fabriken:</translation>
    </message>
    <message>
        <source>Labs:</source>
        <translation>Labore:</translation>
    </message>
    <message>
        <source>Markets:</source>
        <translation>Märkte:</translation>
    </message>
    <message>
        <source>Barracks:</source>
        <translation>Kasernen:</translation>
    </message>
    <message>
        <source>Sky Docks:</source>
        <translation>Orbitaldocks:</translation>
    </message>
    <message>
        <source>Military Bases:</source>
        <translation>Militärbasen:</translation>
    </message>
    <message>
        <source>Fleet Stations:</source>
        <translation>Flottenstationen:</translation>
    </message>
    <message>
        <source>Intel. Centres:</source>
        <translation>Spionagezentren:</translation>
    </message>
    <message>
        <source>Missile Silos:</source>
        <translation>Raketensilos:</translation>
    </message>
    <message>
        <source>%1 to build</source>
        <extracomment>What a screen reader says of an order box: &quot;Residences to build&quot;.</extracomment>
        <translation>%1 zu bauen</translation>
    </message>
</context>
<context>
    <name>sv::Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The name a screen reader gives a message box&apos;s icon.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Saved games with unusual names:</source>
        <extracomment>Above a list of the saved games whose names were written on another system.</extracomment>
        <translation>Gespeicherte Spiele mit ungewöhnlichen Namen:</translation>
    </message>
</context>
<context>
    <name>sv::FleetScreen</name>
    <message>
        <source>Scout Ships:</source>
        <translation>Aufklärer:</translation>
    </message>
    <message>
        <source>Transports:</source>
        <translation>Transporter:</translation>
    </message>
    <message>
        <source>Fighters:</source>
        <translation>Jäger:</translation>
    </message>
    <message>
        <source>Bombers:</source>
        <translation>Bomber:</translation>
    </message>
    <message>
        <source>Corvettes:</source>
        <translation>Korvetten:</translation>
    </message>
    <message>
        <source>Destroyers:</source>
        <translation>Zerstörer:</translation>
    </message>
    <message>
        <source>Frigates:</source>
        <translation>Fregatten:</translation>
    </message>
    <message>
        <source>Cruisers:</source>
        <translation>Kreuzer:</translation>
    </message>
    <message>
        <source>BattleCruisers:</source>
        <translation>Schlachtkreuzer:</translation>
    </message>
    <message>
        <source>Battleships:</source>
        <translation>Schlachtschiffe:</translation>
    </message>
    <message>
        <source>Mobile Fortresses:</source>
        <translation>Mobile Festungen:</translation>
    </message>
    <message>
        <source>Titan Fortresses:</source>
        <translation>Titanenfestungen:</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>Fleet Training Command</source>
        <translation>Flottenkommando</translation>
    </message>
    <message>
        <source>Available Ship Building Resources:</source>
        <translation>Verfügbare Schiffbaumittel:</translation>
    </message>
    <message>
        <source>Ship Building Resources Used:</source>
        <translation>Eingesetzte Schiffbaumittel:</translation>
    </message>
    <message>
        <source>Available Crew:</source>
        <translation>Verfügbare Besatzung:</translation>
    </message>
    <message>
        <source>Crew Assigned:</source>
        <translation>Zugeteilte Besatzung:</translation>
    </message>
    <message>
        <source>Build Ships:</source>
        <translation>Schiffe bauen:</translation>
    </message>
    <message>
        <source>&amp;BUILD</source>
        <translation>&amp;BAUEN</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;ZURÜCK</translation>
    </message>
    <message>
        <source>%1 to build</source>
        <extracomment>What a screen reader says of a unit&apos;s entry box: &quot;Fighters to build&quot;.</extracomment>
        <translation>%1 zu bauen</translation>
    </message>
</context>
<context>
    <name>sv::GameFlow</name>
    <message>
        <source>Screen Resolution</source>
        <translation>Bildschirmauflösung</translation>
    </message>
    <message>
        <source>You Have Been Warned!</source>
        <translation>Sie wurden gewarnt!</translation>
    </message>
    <message>
        <source>Remember to Change to 800 x 600 screen resolution.</source>
        <translation>Denken Sie daran, die Bildschirmauflösung auf 800 x 600 umzustellen.</translation>
    </message>
    <message>
        <source>Abandon the current game and start a new one?</source>
        <translation>Das laufende Spiel aufgeben und ein neues beginnen?</translation>
    </message>
    <message>
        <source>Starvault did not end properly last time. Continue that game from its last autosave?</source>
        <translation>Starvault wurde beim letzten Mal nicht ordnungsgemäß beendet. Das Spiel ab seiner letzten automatischen Speicherung fortsetzen?</translation>
    </message>
    <message>
        <source>Abandon the current game and load the saved one?</source>
        <translation>Das laufende Spiel aufgeben und das gespeicherte laden?</translation>
    </message>
    <message>
        <source>The game could not be saved automatically: %1. It is tried again after every turn; until then, keep your game with Save Game.</source>
        <translation>Das Spiel konnte nicht automatisch gespeichert werden: %1. Nach jedem Zug wird es erneut versucht; sichern Sie Ihr Spiel bis dahin mit „Spiel speichern“.</translation>
    </message>
    <message>
        <source>The game is saved automatically again after every turn.</source>
        <translation>Das Spiel wird wieder nach jedem Zug automatisch gespeichert.</translation>
    </message>
</context>
<context>
    <name>sv::IntroCards</name>
    <message>
        <source>IN ASSOCIATION WITH</source>
        <translation>IN ZUSAMMENARBEIT MIT</translation>
    </message>
    <message>
        <source>PRESENTS</source>
        <translation>PRÄSENTIEREN</translation>
    </message>
    <message>
        <source>After The Destruction Of Earth</source>
        <extracomment>The intro&apos;s story, one card at a time, each alone on the screen in large type (Title Case in English). The eleven cards read as one text; keep each short.</extracomment>
        <translation>Nach der Zerstörung der Erde</translation>
    </message>
    <message>
        <source>The Few Remaining Survivors</source>
        <translation>Flohen die wenigen Überlebenden</translation>
    </message>
    <message>
        <source>Escaped Into The Void Of Space</source>
        <translation>In die Leere des Alls</translation>
    </message>
    <message>
        <source>A Few Of Humanity&apos;s Colonies</source>
        <translation>Einige Kolonien der Menschheit</translation>
    </message>
    <message>
        <source>Remain Isolated And Distant</source>
        <translation>Bleiben fern und abgeschieden</translation>
    </message>
    <message>
        <source>There Are Suspicions</source>
        <translation>Man argwöhnt</translation>
    </message>
    <message>
        <source>Of Rebel Colonies Conspiring</source>
        <translation>Verschwörungen abtrünniger Kolonien</translation>
    </message>
    <message>
        <source>Or a Dark Powerful Alien Force</source>
        <translation>Oder eine dunkle, mächtige fremde Macht</translation>
    </message>
    <message>
        <source>The Year Is 2100</source>
        <translation>Man schreibt das Jahr 2100</translation>
    </message>
    <message>
        <source>Can You Lead Humanity</source>
        <translation>Können Sie die Menschheit</translation>
    </message>
    <message>
        <source>Back To Its Former Glory . . .</source>
        <translation>Zu alter Größe zurückführen . . .</translation>
    </message>
</context>
<context>
    <name>sv::IntroWindow</name>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>sv::MapView</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>Game menu</comment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <comment>Game menu</comment>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <comment>Game menu</comment>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>Game menu</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <comment>Options menu</comment>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <comment>Options menu</comment>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help Contents Are Currently Not Available. Please See Other Documentation.</source>
        <translation>Die Hilfe ist derzeit nicht verfügbar. Bitte sehen Sie in der übrigen Dokumentation nach.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>Help menu</comment>
        <translation>Ü&amp;ber Starvault</translation>
    </message>
    <message>
        <source>Date/Year:</source>
        <translation>Datum/Jahr:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Player Nation:</source>
        <translation>Nation:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Zugehörigkeit:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;ENTER</source>
        <translation>&amp;BETRETEN</translation>
    </message>
    <message>
        <source>END &amp;TURN</source>
        <translation>&amp;ZUG BEENDEN</translation>
    </message>
    <message>
        <source>%1 A.D.</source>
        <translation>%1 n. Chr.</translation>
    </message>
    <message>
        <source>Enter New Planet Name</source>
        <translation>Neuen Planetennamen eingeben</translation>
    </message>
    <message>
        <source>The home planet of %1, %2</source>
        <translation>Der Heimatplanet von %1, %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>sv::MapWindow</name>
    <message>
        <source>Starvault - Main Map</source>
        <translation>Starvault - Sternkarte</translation>
    </message>
</context>
<context>
    <name>sv::MusicMenu</name>
    <message>
        <source>D&amp;ynamic</source>
        <translation>D&amp;ynamisch</translation>
    </message>
    <message>
        <source>&amp;Danger</source>
        <translation>&amp;Gefahr</translation>
    </message>
    <message>
        <source>&amp;Fear</source>
        <translation>&amp;Furcht</translation>
    </message>
    <message>
        <source>&amp;Mystery</source>
        <translation>&amp;Mysterium</translation>
    </message>
    <message>
        <source>&amp;Intro Dark</source>
        <translation>&amp;Intro Dunkel</translation>
    </message>
    <message>
        <source>&amp;Intro Sad</source>
        <translation>Intro &amp;Traurig</translation>
    </message>
</context>
<context>
    <name>sv::ProductionScreen</name>
    <message>
        <source>Construction:</source>
        <translation>Bauwesen:</translation>
    </message>
    <message>
        <source>Markets:</source>
        <translation>Märkte:</translation>
    </message>
    <message>
        <source>Training Camps:</source>
        <translation>Ausbildungslager:</translation>
    </message>
    <message>
        <source>Ship Yards:</source>
        <translation>Werften:</translation>
    </message>
    <message>
        <source>Production Screen</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Excess:</source>
        <translation>Überschuss:</translation>
    </message>
    <message>
        <source>Used:</source>
        <translation>Verbraucht:</translation>
    </message>
    <message>
        <source>Cons&amp;truction</source>
        <translation>&amp;Bauwesen</translation>
    </message>
    <message>
        <source>Train &amp;Army</source>
        <translation>&amp;Ausbildung</translation>
    </message>
    <message>
        <source>Train &amp;Fleet</source>
        <translation>&amp;Flottenbau</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>Fer&amp;tig</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>What a screen reader says of the figures beside the captions: &quot;Construction points&quot;, &quot;Markets built&quot;.</extracomment>
        <translation>%1-Punkte</translation>
    </message>
    <message>
        <source>%1 built</source>
        <translation>%1 gebaut</translation>
    </message>
</context>
<context>
    <name>sv::ResearchScreen</name>
    <message>
        <source>Habitation:</source>
        <translation>Wohnungsbau:</translation>
    </message>
    <message>
        <source>Agriculture:</source>
        <translation>Landwirtschaft:</translation>
    </message>
    <message>
        <source>Refining:</source>
        <translation>Raffination:</translation>
    </message>
    <message>
        <source>Manufacturing:</source>
        <translation>Fertigung:</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Wirtschaft:</translation>
    </message>
    <message>
        <source>Pure Science:</source>
        <translation>Wissenschaft:</translation>
    </message>
    <message>
        <source>General Military Research:</source>
        <translation>Allgemeine Militärforschung:</translation>
    </message>
    <message>
        <source>Offensive Ground Tactics:</source>
        <translation>Offensive Bodentaktik:</translation>
    </message>
    <message>
        <source>Defensive Ground Tactics:</source>
        <translation>Defensive Bodentaktik:</translation>
    </message>
    <message>
        <source>Troop Weapons Research:</source>
        <translation>Truppenwaffen:</translation>
    </message>
    <message>
        <source>Troop Armor Research:</source>
        <translation>Truppenpanzerung:</translation>
    </message>
    <message>
        <source>Personal Shield Research:</source>
        <translation>Persönliche Schilde:</translation>
    </message>
    <message>
        <source>General Space Research:</source>
        <translation>Allgemeine Weltraumforschung:</translation>
    </message>
    <message>
        <source>Offensive Space Tactics:</source>
        <translation>Offensive Weltraumtaktik:</translation>
    </message>
    <message>
        <source>Defensive Space Tactics:</source>
        <translation>Defensive Weltraumtaktik:</translation>
    </message>
    <message>
        <source>Ship Weapons Research:</source>
        <translation>Schiffswaffen:</translation>
    </message>
    <message>
        <source>Ship Armor Research:</source>
        <translation>Schiffspanzerung:</translation>
    </message>
    <message>
        <source>Ship Shield Research:</source>
        <translation>Schiffsschilde:</translation>
    </message>
    <message>
        <source>Civil Research</source>
        <translation>Zivile Forschung</translation>
    </message>
    <message>
        <source>Military Research</source>
        <translation>Militärische Forschung</translation>
    </message>
    <message>
        <source>Space Research</source>
        <translation>Forschung im All</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Forschung</translation>
    </message>
    <message>
        <source>Research Screen</source>
        <translation>Forschung</translation>
    </message>
    <message>
        <source>Excess:</source>
        <translation>Überschuss:</translation>
    </message>
    <message>
        <source>Used:</source>
        <translation>Verbraucht:</translation>
    </message>
    <message>
        <source>&amp;ACCEPT</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ABBRUCH</translation>
    </message>
    <message>
        <source>%1 level</source>
        <extracomment>What a screen reader says of a research level: &quot;Habitation level&quot;.</extracomment>
        <translation>%1-Stufe</translation>
    </message>
</context>
<context>
    <name>sv::Resolution</name>
    <message>
        <source>The Current Resolution of Your Screen is: %1 x%2</source>
        <translation>Die aktuelle Auflösung Ihres Bildschirms ist: %1 x%2</translation>
    </message>
    <message>
        <source>If your Screen&apos;s Resolution is below 800 x 600 then you may have difficulty with this game in that you may not be able to see the entire screen.</source>
        <translation>Liegt die Auflösung Ihres Bildschirms unter 800 x 600, kann es Schwierigkeiten mit diesem Spiel geben, weil Sie womöglich nicht den ganzen Bildschirm sehen.</translation>
    </message>
    <message>
        <source>This game was designed for a 800 x 600 screen resolution and may not appear as intended for anything above or below 800 x 600.</source>
        <translation>Dieses Spiel wurde für eine Bildschirmauflösung von 800 x 600 entworfen und erscheint bei jeder größeren oder kleineren Auflösung womöglich nicht wie gedacht.</translation>
    </message>
    <message>
        <source>In this Case we strongly recommend that you change the setting of your Screen Resolution to 800 x 600 or higher</source>
        <translation>In diesem Fall empfehlen wir dringend, die Bildschirmauflösung auf 800 x 600 oder höher einzustellen</translation>
    </message>
</context>
<context>
    <name>sv::SaveGame</name>
    <message>
        <source>%1 is not a group of fields</source>
        <translation>%1 ist keine Gruppe von Feldern</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 ist keine Liste</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3..%4</source>
        <translation>%1 ist %2, außerhalb von %3..%4</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 ist weder wahr noch falsch</translation>
    </message>
    <message>
        <source>%1 is not a place (left, top)</source>
        <translation>%1 ist kein Ort (links, oben)</translation>
    </message>
    <message>
        <source>%1 lies %2 twips off the map</source>
        <translation>%1 liegt %2 Twips außerhalb der Karte</translation>
    </message>
    <message>
        <source>its map was never laid out</source>
        <translation>seine Karte wurde nie angelegt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>die Datei wäre größer, als dieses System erlaubt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>there is no permission to read it</source>
        <translation>die Leseberechtigung fehlt</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>dort fehlt die Schreibberechtigung</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>ein Teil ihres Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>ihr Name ist zu lang</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>sie ist ein symbolischer Link, der ins Leere führt</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>der Datenträger meldete einen Fehler</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>its contents cannot be read</source>
        <translation>ihr Inhalt kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its first line is damaged</source>
        <translation>ihre erste Zeile ist beschädigt</translation>
    </message>
    <message>
        <source>something was added after its end</source>
        <translation>nach ihrem Ende wurde etwas angefügt</translation>
    </message>
    <message>
        <source>%1 is a folder, not a saved game.</source>
        <translation>%1 ist ein Ordner, kein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>%1 is a special file, not a saved game.</source>
        <translation>%1 ist eine Spezialdatei, kein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB, too large to be a saved game.</source>
        <translation>%1 ist größer als 1 MB, zu groß für ein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>%1 is not a Starvault saved game.</source>
        <translation>%1 ist kein gespeichertes Starvault-Spiel.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer version of Starvault (format %2) and cannot be loaded by this one.</source>
        <translation>%1 wurde von einer neueren Starvault-Version gespeichert (Format %2) und kann von dieser nicht geladen werden.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the saved game ends early.</source>
        <translation>%1 ist unvollständig: Das gespeicherte Spiel endet zu früh.</translation>
    </message>
    <message>
        <source>%1 is damaged: its contents do not match its checksum.</source>
        <translation>%1 ist beschädigt: Der Inhalt passt nicht zur Prüfsumme.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 is missing.</source>
        <translation>%1 ist beschädigt: %2 fehlt.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 is longer than 1,000 characters.</source>
        <translation>%1 ist beschädigt: %2 ist länger als 1000 Zeichen.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2.</source>
        <translation>Das Spiel konnte nicht unter %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 instead of %n entries</source>
        <translation>
            <numerusform>%1 enthält %2 statt %n Eintrag</numerusform>
            <numerusform>%1 enthält %2 statt %n Einträgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 instead of at most %n entries</source>
        <translation>
            <numerusform>%1 enthält %2 statt höchstens %n Eintrag</numerusform>
            <numerusform>%1 enthält %2 statt höchstens %n Einträgen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sv::SavedGames</name>
    <message>
        <source>Saved Games (*.sav)|*.sav</source>
        <translation>Gespeicherte Spiele (*.sav)|*.sav</translation>
    </message>
    <message>
        <source>Load Saved Game File</source>
        <translation>Gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save Game File</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Saved games</source>
        <extracomment>The file dialogs&apos; side bar: the place where the game keeps saved games.</extracomment>
        <translation>Gespeicherte Spiele</translation>
    </message>
</context>
<context>
    <name>sv::Selection</name>
    <message>
        <source>Terran Class Planet</source>
        <translation>Planet der Erdklasse</translation>
    </message>
    <message>
        <source>Ocean Class Planet</source>
        <translation>Planet der Ozeanklasse</translation>
    </message>
    <message>
        <source>Gaia Class Planet</source>
        <translation>Planet der Gaiaklasse</translation>
    </message>
    <message>
        <source>Desert Class Planet</source>
        <translation>Planet der Wüstenklasse</translation>
    </message>
    <message>
        <source>Barren Class Planet</source>
        <translation>Planet der Ödlandklasse</translation>
    </message>
    <message>
        <source>Toxic Class Planet</source>
        <translation>Planet der Giftklasse</translation>
    </message>
    <message>
        <source>Inferno Class Planet</source>
        <translation>Planet der Infernoklasse</translation>
    </message>
    <message>
        <source>Ringed Gaseous Class Planet</source>
        <translation>Gasplanet mit Ringen</translation>
    </message>
    <message>
        <source>Lunar Gaseous Class Planet</source>
        <translation>Gasplanet mit Monden</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>Unabhängig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>UNEXPLORED</source>
        <translation>UNERFORSCHT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>It&apos;s a Star!</source>
        <translation>Ein Stern!</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>Yellow Medium Sized Star</source>
        <translation>Gelber mittelgroßer Stern</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Orbiting Asteroids</source>
        <translation>Asteroiden im Orbit</translation>
    </message>
    <message>
        <source>no owner</source>
        <translation>ohne Besitzer</translation>
    </message>
    <message>
        <source>another player&apos;s</source>
        <translation>eines anderen Spielers</translation>
    </message>
    <message>
        <source>Unexplored planet</source>
        <translation>Unerforschter Planet</translation>
    </message>
    <message>
        <source>Unnamed planet</source>
        <translation>Namenloser Planet</translation>
    </message>
    <message>
        <source>your planet</source>
        <translation>Ihr Planet</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Unexplored asteroid field</source>
        <translation>Unerforschtes Asteroidenfeld</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Namenlos</translation>
    </message>
    <message>
        <source>asteroid field</source>
        <translation>Asteroidenfeld</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>Ihres</translation>
    </message>
    <message>
        <source>in the north-west</source>
        <translation>im Nordwesten</translation>
    </message>
    <message>
        <source>in the north</source>
        <translation>im Norden</translation>
    </message>
    <message>
        <source>in the north-east</source>
        <translation>im Nordosten</translation>
    </message>
    <message>
        <source>in the west</source>
        <translation>im Westen</translation>
    </message>
    <message>
        <source>in the centre</source>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <source>in the east</source>
        <translation>im Osten</translation>
    </message>
    <message>
        <source>in the south-west</source>
        <translation>im Südwesten</translation>
    </message>
    <message>
        <source>in the south</source>
        <translation>im Süden</translation>
    </message>
    <message>
        <source>in the south-east</source>
        <translation>im Südosten</translation>
    </message>
</context>
<context>
    <name>sv::StartMenu</name>
    <message>
        <source>RED</source>
        <translation>ROT</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>BLAU</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>GRÜN</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>GELB</translation>
    </message>
    <message>
        <source>ORANGE</source>
        <translation>ORANGE</translation>
    </message>
    <message>
        <source>CYAN</source>
        <translation>CYAN</translation>
    </message>
    <message>
        <source>MAGENTA</source>
        <translation>MAGENTA</translation>
    </message>
    <message>
        <source>WHITE</source>
        <translation>WEISS</translation>
    </message>
    <message>
        <source>Start Menu</source>
        <translation>Startmenü</translation>
    </message>
    <message>
        <source>Intro Sequence</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>NEW GAME SETUP</source>
        <translation>NEUES SPIEL</translation>
    </message>
    <message>
        <source>Select Player:</source>
        <translation>Spieler wählen:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Empire Name:</source>
        <translation>Reichsname:</translation>
    </message>
    <message>
        <source>Empire Colour:</source>
        <translation>Reichsfarbe:</translation>
    </message>
    <message>
        <source>Controller:</source>
        <translation>Gespielt von:</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Anzahl der Spieler:</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Human (Hotseat)</source>
        <translation>Mensch (lokal)</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human (Networked)</source>
        <translation>Mensch (Netzwerk)</translation>
    </message>
</context>
</TS>
