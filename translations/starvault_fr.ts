<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>sv::AboutScreen</name>
    <message>
        <source>About: Starvault</source>
        <translation>À propos de Starvault</translation>
    </message>
    <message>
        <source>ABOUT: STARVAULT</source>
        <translation>À PROPOS DE STARVAULT</translation>
    </message>
    <message>
        <source>Written by the Starvault developers</source>
        <translation>Écrit par les développeurs de Starvault</translation>
    </message>
    <message>
        <source>In Association With</source>
        <translation>En association avec</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>the makers of the free tools it is built with</source>
        <translation>les auteurs des outils libres avec lesquels il est construit</translation>
    </message>
    <message>
        <source>Ship and unit pictures painted by the game&apos;s own code</source>
        <translation>Images des vaisseaux et des unités peintes par le code du jeu</translation>
    </message>
    <message>
        <source>Explosion animations painted by the game&apos;s own code</source>
        <translation>Animations d’explosion peintes par le code du jeu</translation>
    </message>
    <message>
        <source>Sound effects synthesised with SoX</source>
        <translation>Effets sonores synthétisés avec SoX</translation>
    </message>
    <message>
        <source>Music composed for this game in ABC notation and played with the TimGM6mb SoundFont</source>
        <translation>Musique composée pour ce jeu en notation ABC et jouée avec la SoundFont TimGM6mb</translation>
    </message>
    <message>
        <source>All Rights Reserved for their Respective Proprietors</source>
        <translation>Tous droits réservés à leurs propriétaires respectifs</translation>
    </message>
    <message>
        <source>Programming and coding by the Starvault developers, written from the game&apos;s own design without borrowed examples</source>
        <translation>Programmation par les développeurs de Starvault, écrite d’après la conception propre du jeu, sans exemples empruntés</translation>
    </message>
    <message>
        <source>Concept and story by the Starvault developers</source>
        <translation>Concept et histoire par les développeurs de Starvault</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Starvault developers, free software under the GNU GPL version 3 or later</source>
        <translation>Copyright (C) 2026 les développeurs de Starvault, logiciel libre sous la GNU GPL version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6, FluidSynth and SDL2, and set in Liberation Sans (SIL Open Font License 1.1) and Roboto Condensed (Apache License 2.0)</source>
        <translation>Écrit en C++ avec Qt 6, FluidSynth et SDL2, et composé en Liberation Sans (SIL Open Font License 1.1) et Roboto Condensed (Apache License 2.0)</translation>
    </message>
</context>
<context>
    <name>sv::ArmyScreen</name>
    <message>
        <source>Infantry:</source>
        <translation>Infanterie&#xa0;:</translation>
    </message>
    <message>
        <source>Shock Troops:</source>
        <translation>Troupes de choc&#xa0;:</translation>
    </message>
    <message>
        <source>Colonial Guard:</source>
        <translation>Garde coloniale&#xa0;:</translation>
    </message>
    <message>
        <source>Marines:</source>
        <translation>Fusiliers marins&#xa0;:</translation>
    </message>
    <message>
        <source>Mech Speeder:</source>
        <translation>Glisseurs méca&#xa0;:</translation>
    </message>
    <message>
        <source>Mech Armor:</source>
        <translation>Blindés méca&#xa0;:</translation>
    </message>
    <message>
        <source>Battle Tanks:</source>
        <translation>Chars d’assaut&#xa0;:</translation>
    </message>
    <message>
        <source>Siege Tanks:</source>
        <translation>Chars de siège&#xa0;:</translation>
    </message>
    <message>
        <source>Mech Artillery:</source>
        <translation>Artillerie méca&#xa0;:</translation>
    </message>
    <message>
        <source>Battle Mech:</source>
        <translation>Méca de combat&#xa0;:</translation>
    </message>
    <message>
        <source>Siege Artillery:</source>
        <translation>Obusiers&#xa0;:</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Armée</translation>
    </message>
    <message>
        <source>Army Training Command</source>
        <translation>Instruction de l’armée</translation>
    </message>
    <message>
        <source>Available Training Resources:</source>
        <translation>Ressources d’instruction disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Training Resources Used:</source>
        <translation>Ressources d’instruction utilisées&#xa0;:</translation>
    </message>
    <message>
        <source>Available Recruits:</source>
        <translation>Recrues disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Recruits Assigned:</source>
        <translation>Recrues affectées&#xa0;:</translation>
    </message>
    <message>
        <source>Train Troops:</source>
        <translation>Instruction&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;TRAIN</source>
        <translation>&amp;FORMER</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ANNULER</translation>
    </message>
    <message>
        <source>%1 to train</source>
        <extracomment>What a screen reader says of a unit&apos;s entry box: &quot;Infantry to train&quot;.</extracomment>
        <translation>%1 à former</translation>
    </message>
</context>
<context>
    <name>sv::ColonyScreen</name>
    <message>
        <source>Farms:</source>
        <translation>Fermes&#xa0;:</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Mines&#xa0;:</translation>
    </message>
    <message>
        <source>Factories:</source>
        <translation>Usines&#xa0;:</translation>
    </message>
    <message>
        <source>Labs:</source>
        <translation>Laboratoires&#xa0;:</translation>
    </message>
    <message>
        <source>Draft:</source>
        <translation>Conscription&#xa0;:</translation>
    </message>
    <message>
        <source>There is insufficient food being produced to feed the population. If this continues, starvation will occur! Are you sure you want to allow this?</source>
        <translation>La nourriture produite ne suffit pas à nourrir la population. Si cela continue, la famine s’installera&#xa0;! Voulez-vous vraiment le permettre&#xa0;?</translation>
    </message>
    <message>
        <source>Colony Screen</source>
        <translation>Colonie</translation>
    </message>
    <message>
        <source>Colony Name:</source>
        <translation>Nom de la colonie&#xa0;:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire&#xa0;:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Affiliation&#xa0;:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Argent&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Land:</source>
        <translation>Terres&#xa0;:</translation>
    </message>
    <message>
        <source>Residences:</source>
        <translation>Résidences&#xa0;:</translation>
    </message>
    <message>
        <source>Barracks:</source>
        <translation>Casernes&#xa0;:</translation>
    </message>
    <message>
        <source>Population:</source>
        <translation>Population&#xa0;:</translation>
    </message>
    <message>
        <source>Unemployed:</source>
        <translation>Sans emploi&#xa0;:</translation>
    </message>
    <message>
        <source>Employed:</source>
        <translation>Employés&#xa0;:</translation>
    </message>
    <message>
        <source>Food Produced:</source>
        <translation>Vivres produits&#xa0;:</translation>
    </message>
    <message>
        <source>Food Needed:</source>
        <translation>Vivres requis&#xa0;:</translation>
    </message>
    <message>
        <source>Food Surplus:</source>
        <translation>Solde de vivres&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Production</source>
        <translation>&amp;Production</translation>
    </message>
    <message>
        <source>&amp;Research</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;FERMER</translation>
    </message>
    <message>
        <source>Colony Of:   %1</source>
        <translation>Colonie de&#xa0;:   %1</translation>
    </message>
    <message>
        <source>Food Shortage</source>
        <translation>Pénurie de nourriture</translation>
    </message>
    <message>
        <source>%1 built</source>
        <extracomment>What a screen reader says of a structure count: &quot;Farms built&quot;.</extracomment>
        <translation>%1 en place</translation>
    </message>
</context>
<context>
    <name>sv::ConstructionScreen</name>
    <message>
        <source>Construction</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Available Construction Resources:</source>
        <translation>Ressources disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Construction Resources Used:</source>
        <translation>Ressources utilisées&#xa0;:</translation>
    </message>
    <message>
        <source>Structures:</source>
        <translation>Bâtiments&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;BUILD</source>
        <translation>&amp;BÂTIR</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ANNULER</translation>
    </message>
    <message>
        <source>Insufficient Construction Resources</source>
        <translation>Ressources de construction insuffisantes</translation>
    </message>
    <message>
        <source>The %1 order is too large. An order must lie between -32768 and 32767.</source>
        <translation>La commande de %1 est trop grande. Une commande doit être comprise entre -32768 et 32767.</translation>
    </message>
    <message>
        <source>The %1 order is too small. An order must lie between -32768 and 32767.</source>
        <translation>La commande de %1 est trop petite. Une commande doit être comprise entre -32768 et 32767.</translation>
    </message>
    <message>
        <source>Residences:</source>
        <translation>Résidences&#xa0;:</translation>
    </message>
    <message>
        <source>Farms:</source>
        <translation>Fermes&#xa0;:</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Mines&#xa0;:</translation>
    </message>
    <message>
        <source>Factories:</source>
        <translation>Usines&#xa0;:</translation>
    </message>
    <message>
        <source>Labs:</source>
        <translation>Laboratoires&#xa0;:</translation>
    </message>
    <message>
        <source>Markets:</source>
        <translation>Marchés&#xa0;:</translation>
    </message>
    <message>
        <source>Barracks:</source>
        <translation>Casernes&#xa0;:</translation>
    </message>
    <message>
        <source>Sky Docks:</source>
        <translation>Astroports&#xa0;:</translation>
    </message>
    <message>
        <source>Military Bases:</source>
        <translation>Bases militaires&#xa0;:</translation>
    </message>
    <message>
        <source>Fleet Stations:</source>
        <translation>Stations de flotte&#xa0;:</translation>
    </message>
    <message>
        <source>Intel. Centres:</source>
        <translation>Renseignement&#xa0;:</translation>
    </message>
    <message>
        <source>Missile Silos:</source>
        <translation>Silos de missiles&#xa0;:</translation>
    </message>
    <message>
        <source>%1 to build</source>
        <extracomment>What a screen reader says of an order box: &quot;Residences to build&quot;.</extracomment>
        <translation>%1 à construire</translation>
    </message>
</context>
<context>
    <name>sv::Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The name a screen reader gives a message box&apos;s icon.</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Saved games with unusual names:</source>
        <extracomment>Above a list of the saved games whose names were written on another system.</extracomment>
        <translation>Parties enregistrées aux noms inhabituels&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sv::FleetScreen</name>
    <message>
        <source>Scout Ships:</source>
        <translation>Éclaireurs&#xa0;:</translation>
    </message>
    <message>
        <source>Transports:</source>
        <translation>Transports&#xa0;:</translation>
    </message>
    <message>
        <source>Fighters:</source>
        <translation>Chasseurs&#xa0;:</translation>
    </message>
    <message>
        <source>Bombers:</source>
        <translation>Bombardiers&#xa0;:</translation>
    </message>
    <message>
        <source>Corvettes:</source>
        <translation>Corvettes&#xa0;:</translation>
    </message>
    <message>
        <source>Destroyers:</source>
        <translation>Destroyers&#xa0;:</translation>
    </message>
    <message>
        <source>Frigates:</source>
        <translation>Frégates&#xa0;:</translation>
    </message>
    <message>
        <source>Cruisers:</source>
        <translation>Croiseurs&#xa0;:</translation>
    </message>
    <message>
        <source>BattleCruisers:</source>
        <translation>Croiseurs de bataille&#xa0;:</translation>
    </message>
    <message>
        <source>Battleships:</source>
        <translation>Cuirassés&#xa0;:</translation>
    </message>
    <message>
        <source>Mobile Fortresses:</source>
        <translation>Forteresses mobiles&#xa0;:</translation>
    </message>
    <message>
        <source>Titan Fortresses:</source>
        <translation>Forteresses titans&#xa0;:</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>Fleet Training Command</source>
        <translation>Commandement de la flotte</translation>
    </message>
    <message>
        <source>Available Ship Building Resources:</source>
        <translation>Ressources navales disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Ship Building Resources Used:</source>
        <translation>Ressources navales utilisées&#xa0;:</translation>
    </message>
    <message>
        <source>Available Crew:</source>
        <translation>Équipage disponible&#xa0;:</translation>
    </message>
    <message>
        <source>Crew Assigned:</source>
        <translation>Équipage affecté&#xa0;:</translation>
    </message>
    <message>
        <source>Build Ships:</source>
        <translation>Vaisseaux&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;BUILD</source>
        <translation>&amp;BÂTIR</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;FERMER</translation>
    </message>
    <message>
        <source>%1 to build</source>
        <extracomment>What a screen reader says of a unit&apos;s entry box: &quot;Fighters to build&quot;.</extracomment>
        <translation>%1 à construire</translation>
    </message>
</context>
<context>
    <name>sv::GameFlow</name>
    <message>
        <source>Screen Resolution</source>
        <translation>Résolution de l’écran</translation>
    </message>
    <message>
        <source>You Have Been Warned!</source>
        <translation>Vous êtes prévenu&#xa0;!</translation>
    </message>
    <message>
        <source>Remember to Change to 800 x 600 screen resolution.</source>
        <translation>Pensez à passer l’écran en résolution 800 x 600.</translation>
    </message>
    <message>
        <source>Abandon the current game and start a new one?</source>
        <translation>Abandonner la partie en cours et en commencer une nouvelle&#xa0;?</translation>
    </message>
    <message>
        <source>Starvault did not end properly last time. Continue that game from its last autosave?</source>
        <translation>Starvault ne s’est pas terminé correctement la dernière fois. Reprendre cette partie à sa dernière sauvegarde automatique&#xa0;?</translation>
    </message>
    <message>
        <source>Abandon the current game and load the saved one?</source>
        <translation>Abandonner la partie en cours et charger la partie enregistrée&#xa0;?</translation>
    </message>
    <message>
        <source>The game could not be saved automatically: %1. It is tried again after every turn; until then, keep your game with Save Game.</source>
        <translation>La partie n’a pas pu être enregistrée automatiquement&#xa0;: %1. Un nouvel essai a lieu après chaque tour&#xa0;; d’ici là, gardez votre partie avec «&#xa0;Enregistrer la partie&#xa0;».</translation>
    </message>
    <message>
        <source>The game is saved automatically again after every turn.</source>
        <translation>La partie est de nouveau enregistrée automatiquement après chaque tour.</translation>
    </message>
</context>
<context>
    <name>sv::IntroCards</name>
    <message>
        <source>IN ASSOCIATION WITH</source>
        <translation>EN ASSOCIATION AVEC</translation>
    </message>
    <message>
        <source>PRESENTS</source>
        <translation>PRÉSENTENT</translation>
    </message>
    <message>
        <source>After The Destruction Of Earth</source>
        <extracomment>The intro&apos;s story, one card at a time, each alone on the screen in large type (Title Case in English). The eleven cards read as one text; keep each short.</extracomment>
        <translation>Après la destruction de la Terre</translation>
    </message>
    <message>
        <source>The Few Remaining Survivors</source>
        <translation>Les rares survivants</translation>
    </message>
    <message>
        <source>Escaped Into The Void Of Space</source>
        <translation>S’enfuirent dans le vide spatial</translation>
    </message>
    <message>
        <source>A Few Of Humanity&apos;s Colonies</source>
        <translation>Quelques colonies de l’humanité</translation>
    </message>
    <message>
        <source>Remain Isolated And Distant</source>
        <translation>Restent isolées et lointaines</translation>
    </message>
    <message>
        <source>There Are Suspicions</source>
        <translation>On soupçonne</translation>
    </message>
    <message>
        <source>Of Rebel Colonies Conspiring</source>
        <translation>Des colonies rebelles de conspirer</translation>
    </message>
    <message>
        <source>Or a Dark Powerful Alien Force</source>
        <translation>Ou une force extraterrestre sombre et puissante</translation>
    </message>
    <message>
        <source>The Year Is 2100</source>
        <translation>Nous sommes en l’an 2100</translation>
    </message>
    <message>
        <source>Can You Lead Humanity</source>
        <translation>Saurez-vous ramener l’humanité</translation>
    </message>
    <message>
        <source>Back To Its Former Glory . . .</source>
        <translation>À sa gloire d’antan . . .</translation>
    </message>
</context>
<context>
    <name>sv::IntroWindow</name>
    <message>
        <source>Intro</source>
        <translation>Introduction</translation>
    </message>
</context>
<context>
    <name>sv::MapView</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>Game menu</comment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <comment>Game menu</comment>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <comment>Game menu</comment>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>Game menu</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <comment>Options menu</comment>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <comment>Options menu</comment>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Help Contents Are Currently Not Available. Please See Other Documentation.</source>
        <translation>L’aide n’est pas disponible pour le moment. Veuillez consulter les autres documents.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>Help menu</comment>
        <translation>À &amp;propos de Starvault</translation>
    </message>
    <message>
        <source>Date/Year:</source>
        <translation>Date/Année&#xa0;:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Player Nation:</source>
        <translation>Nation&#xa0;:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Argent&#xa0;:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire&#xa0;:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Affiliation&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;ENTER</source>
        <translation>&amp;ENTRER</translation>
    </message>
    <message>
        <source>END &amp;TURN</source>
        <translation>FIN DU &amp;TOUR</translation>
    </message>
    <message>
        <source>%1 A.D.</source>
        <translation>%1 apr. J.-C.</translation>
    </message>
    <message>
        <source>Enter New Planet Name</source>
        <translation>Saisissez le nouveau nom de la planète</translation>
    </message>
    <message>
        <source>The home planet of %1, %2</source>
        <translation>La planète d’origine de %1, %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>sv::MapWindow</name>
    <message>
        <source>Starvault - Main Map</source>
        <translation>Starvault - Carte principale</translation>
    </message>
</context>
<context>
    <name>sv::MusicMenu</name>
    <message>
        <source>D&amp;ynamic</source>
        <translation>&amp;Dynamique</translation>
    </message>
    <message>
        <source>&amp;Danger</source>
        <translation>D&amp;anger</translation>
    </message>
    <message>
        <source>&amp;Fear</source>
        <translation>&amp;Peur</translation>
    </message>
    <message>
        <source>&amp;Mystery</source>
        <translation>&amp;Mystère</translation>
    </message>
    <message>
        <source>&amp;Intro Dark</source>
        <translation>&amp;Intro sombre</translation>
    </message>
    <message>
        <source>&amp;Intro Sad</source>
        <translation>Intro &amp;triste</translation>
    </message>
</context>
<context>
    <name>sv::ProductionScreen</name>
    <message>
        <source>Construction:</source>
        <translation>Construction&#xa0;:</translation>
    </message>
    <message>
        <source>Markets:</source>
        <translation>Marchés&#xa0;:</translation>
    </message>
    <message>
        <source>Training Camps:</source>
        <translation>Entraînement&#xa0;:</translation>
    </message>
    <message>
        <source>Ship Yards:</source>
        <translation>Chantiers&#xa0;:</translation>
    </message>
    <message>
        <source>Production Screen</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Excess:</source>
        <translation>Excédent&#xa0;:</translation>
    </message>
    <message>
        <source>Used:</source>
        <translation>Utilisé&#xa0;:</translation>
    </message>
    <message>
        <source>Cons&amp;truction</source>
        <translation>&amp;Construction</translation>
    </message>
    <message>
        <source>Train &amp;Army</source>
        <translation>&amp;Armée</translation>
    </message>
    <message>
        <source>Train &amp;Fleet</source>
        <translation>&amp;Flotte</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>What a screen reader says of the figures beside the captions: &quot;Construction points&quot;, &quot;Markets built&quot;.</extracomment>
        <translation>Points de %1</translation>
    </message>
    <message>
        <source>%1 built</source>
        <translation>%1 en place</translation>
    </message>
</context>
<context>
    <name>sv::ResearchScreen</name>
    <message>
        <source>Habitation:</source>
        <translation>Habitat&#xa0;:</translation>
    </message>
    <message>
        <source>Agriculture:</source>
        <translation>Agriculture&#xa0;:</translation>
    </message>
    <message>
        <source>Refining:</source>
        <translation>Raffinage&#xa0;:</translation>
    </message>
    <message>
        <source>Manufacturing:</source>
        <translation>Fabrication&#xa0;:</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Économie&#xa0;:</translation>
    </message>
    <message>
        <source>Pure Science:</source>
        <translation>Science pure&#xa0;:</translation>
    </message>
    <message>
        <source>General Military Research:</source>
        <translation>Recherche militaire générale&#xa0;:</translation>
    </message>
    <message>
        <source>Offensive Ground Tactics:</source>
        <translation>Tactiques terrestres offensives&#xa0;:</translation>
    </message>
    <message>
        <source>Defensive Ground Tactics:</source>
        <translation>Tactiques terrestres défensives&#xa0;:</translation>
    </message>
    <message>
        <source>Troop Weapons Research:</source>
        <translation>Armes des troupes&#xa0;:</translation>
    </message>
    <message>
        <source>Troop Armor Research:</source>
        <translation>Armures des troupes&#xa0;:</translation>
    </message>
    <message>
        <source>Personal Shield Research:</source>
        <translation>Boucliers individuels&#xa0;:</translation>
    </message>
    <message>
        <source>General Space Research:</source>
        <translation>Recherche spatiale générale&#xa0;:</translation>
    </message>
    <message>
        <source>Offensive Space Tactics:</source>
        <translation>Tactiques spatiales offensives&#xa0;:</translation>
    </message>
    <message>
        <source>Defensive Space Tactics:</source>
        <translation>Tactiques spatiales défensives&#xa0;:</translation>
    </message>
    <message>
        <source>Ship Weapons Research:</source>
        <translation>Armes des vaisseaux&#xa0;:</translation>
    </message>
    <message>
        <source>Ship Armor Research:</source>
        <translation>Blindages des vaisseaux&#xa0;:</translation>
    </message>
    <message>
        <source>Ship Shield Research:</source>
        <translation>Boucliers des vaisseaux&#xa0;:</translation>
    </message>
    <message>
        <source>Civil Research</source>
        <translation>Recherche civile</translation>
    </message>
    <message>
        <source>Military Research</source>
        <translation>Recherche militaire</translation>
    </message>
    <message>
        <source>Space Research</source>
        <translation>Recherche spatiale</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Research Screen</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Excess:</source>
        <translation>Excédent&#xa0;:</translation>
    </message>
    <message>
        <source>Used:</source>
        <translation>Utilisé&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;ACCEPT</source>
        <translation>&amp;ACCEPTER</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>A&amp;NNULER</translation>
    </message>
    <message>
        <source>%1 level</source>
        <extracomment>What a screen reader says of a research level: &quot;Habitation level&quot;.</extracomment>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>sv::Resolution</name>
    <message>
        <source>The Current Resolution of Your Screen is: %1 x%2</source>
        <translation>La résolution actuelle de votre écran est&#xa0;: %1 x%2</translation>
    </message>
    <message>
        <source>If your Screen&apos;s Resolution is below 800 x 600 then you may have difficulty with this game in that you may not be able to see the entire screen.</source>
        <translation>Si la résolution de votre écran est inférieure à 800 x 600, vous risquez d’avoir des difficultés avec ce jeu, car vous ne verrez peut-être pas tout l’écran.</translation>
    </message>
    <message>
        <source>This game was designed for a 800 x 600 screen resolution and may not appear as intended for anything above or below 800 x 600.</source>
        <translation>Ce jeu a été conçu pour une résolution de 800 x 600 et risque de ne pas s’afficher comme prévu au-dessus ou au-dessous de 800 x 600.</translation>
    </message>
    <message>
        <source>In this Case we strongly recommend that you change the setting of your Screen Resolution to 800 x 600 or higher</source>
        <translation>Dans ce cas, nous vous recommandons vivement de régler la résolution de votre écran sur 800 x 600 ou plus</translation>
    </message>
</context>
<context>
    <name>sv::SaveGame</name>
    <message>
        <source>%1 is not a group of fields</source>
        <translation>%1 n’est pas un groupe de champs</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 n’est pas une liste</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3..%4</source>
        <translation>%1 vaut %2, hors de %3..%4</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 n’est ni vrai ni faux</translation>
    </message>
    <message>
        <source>%1 is not a place (left, top)</source>
        <translation>%1 n’est pas une position (gauche, haut)</translation>
    </message>
    <message>
        <source>%1 lies %2 twips off the map</source>
        <translation>%1 se trouve à %2 twips hors de la carte</translation>
    </message>
    <message>
        <source>its map was never laid out</source>
        <translation>sa carte n’a jamais été tracée</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>le fichier dépasserait la taille permise par ce système</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>there is no permission to read it</source>
        <translation>vous n’avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>vous n’avez pas le droit d’y écrire</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>une partie de son chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>son nom est trop long</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>c’est un lien symbolique qui ne mène nulle part</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>its contents cannot be read</source>
        <translation>son contenu est illisible</translation>
    </message>
    <message>
        <source>its first line is damaged</source>
        <translation>sa première ligne est endommagée</translation>
    </message>
    <message>
        <source>something was added after its end</source>
        <translation>quelque chose a été ajouté après sa fin</translation>
    </message>
    <message>
        <source>%1 is a folder, not a saved game.</source>
        <translation>%1 est un dossier, pas une partie enregistrée.</translation>
    </message>
    <message>
        <source>%1 is a special file, not a saved game.</source>
        <translation>%1 est un fichier spécial, pas une partie enregistrée.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB, too large to be a saved game.</source>
        <translation>%1 dépasse 1 Mo&#xa0;: trop grand pour une partie enregistrée.</translation>
    </message>
    <message>
        <source>%1 is not a Starvault saved game.</source>
        <translation>%1 n’est pas une partie enregistrée de Starvault.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer version of Starvault (format %2) and cannot be loaded by this one.</source>
        <translation>%1 a été enregistré par une version plus récente de Starvault (format %2) et ne peut pas être chargé par celle-ci.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the saved game ends early.</source>
        <translation>%1 est incomplet&#xa0;: la partie enregistrée s’arrête trop tôt.</translation>
    </message>
    <message>
        <source>%1 is damaged: its contents do not match its checksum.</source>
        <translation>%1 est endommagé&#xa0;: son contenu ne correspond pas à sa somme de contrôle.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 est endommagé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 is missing.</source>
        <translation>%1 est endommagé&#xa0;: il y manque %2.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 is longer than 1,000 characters.</source>
        <translation>%1 est endommagé&#xa0;: %2 dépasse 1&#xa0;000 caractères.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2.</source>
        <translation>La partie n’a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 n’est pas un texte</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 instead of %n entries</source>
        <translation>
            <numerusform>%1 contient %2 au lieu de %n entrée</numerusform>
            <numerusform>%1 contient %2 au lieu de %n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 instead of at most %n entries</source>
        <translation>
            <numerusform>%1 contient %2 au lieu de %n entrée au plus</numerusform>
            <numerusform>%1 contient %2 au lieu de %n entrées au plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sv::SavedGames</name>
    <message>
        <source>Saved Games (*.sav)|*.sav</source>
        <translation>Parties enregistrées (*.sav)|*.sav</translation>
    </message>
    <message>
        <source>Load Saved Game File</source>
        <translation>Charger une partie enregistrée</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save Game File</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Saved games</source>
        <extracomment>The file dialogs&apos; side bar: the place where the game keeps saved games.</extracomment>
        <translation>Parties enregistrées</translation>
    </message>
</context>
<context>
    <name>sv::Selection</name>
    <message>
        <source>Terran Class Planet</source>
        <translation>Planète de classe terrestre</translation>
    </message>
    <message>
        <source>Ocean Class Planet</source>
        <translation>Planète de classe océanique</translation>
    </message>
    <message>
        <source>Gaia Class Planet</source>
        <translation>Planète de classe Gaïa</translation>
    </message>
    <message>
        <source>Desert Class Planet</source>
        <translation>Planète de classe désertique</translation>
    </message>
    <message>
        <source>Barren Class Planet</source>
        <translation>Planète de classe stérile</translation>
    </message>
    <message>
        <source>Toxic Class Planet</source>
        <translation>Planète de classe toxique</translation>
    </message>
    <message>
        <source>Inferno Class Planet</source>
        <translation>Planète de classe infernale</translation>
    </message>
    <message>
        <source>Ringed Gaseous Class Planet</source>
        <translation>Planète gazeuse à anneaux</translation>
    </message>
    <message>
        <source>Lunar Gaseous Class Planet</source>
        <translation>Planète gazeuse à lunes</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>Indépendant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>UNEXPLORED</source>
        <translation>INEXPLORÉ</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>It&apos;s a Star!</source>
        <translation>C’est une étoile&#xa0;!</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Yellow Medium Sized Star</source>
        <translation>Étoile jaune de taille moyenne</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Orbiting Asteroids</source>
        <translation>Astéroïdes en orbite</translation>
    </message>
    <message>
        <source>no owner</source>
        <translation>sans propriétaire</translation>
    </message>
    <message>
        <source>another player&apos;s</source>
        <translation>à un autre joueur</translation>
    </message>
    <message>
        <source>Unexplored planet</source>
        <translation>Planète inexplorée</translation>
    </message>
    <message>
        <source>Unnamed planet</source>
        <translation>Planète sans nom</translation>
    </message>
    <message>
        <source>your planet</source>
        <translation>votre planète</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>Unexplored asteroid field</source>
        <translation>Champ d’astéroïdes inexploré</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>asteroid field</source>
        <translation>champ d’astéroïdes</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>le vôtre</translation>
    </message>
    <message>
        <source>in the north-west</source>
        <translation>au nord-ouest</translation>
    </message>
    <message>
        <source>in the north</source>
        <translation>au nord</translation>
    </message>
    <message>
        <source>in the north-east</source>
        <translation>au nord-est</translation>
    </message>
    <message>
        <source>in the west</source>
        <translation>à l’ouest</translation>
    </message>
    <message>
        <source>in the centre</source>
        <translation>au centre</translation>
    </message>
    <message>
        <source>in the east</source>
        <translation>à l’est</translation>
    </message>
    <message>
        <source>in the south-west</source>
        <translation>au sud-ouest</translation>
    </message>
    <message>
        <source>in the south</source>
        <translation>au sud</translation>
    </message>
    <message>
        <source>in the south-east</source>
        <translation>au sud-est</translation>
    </message>
</context>
<context>
    <name>sv::StartMenu</name>
    <message>
        <source>RED</source>
        <translation>ROUGE</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>BLEU</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERT</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>JAUNE</translation>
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
        <translation>BLANC</translation>
    </message>
    <message>
        <source>Start Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Intro Sequence</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>NEW GAME SETUP</source>
        <translation>NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>Select Player:</source>
        <translation>Choisir le joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nom du joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Empire Name:</source>
        <translation>Nom de l’empire&#xa0;:</translation>
    </message>
    <message>
        <source>Empire Colour:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Controller:</source>
        <translation>Joué par&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Nombre de joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>START</source>
        <translation>COMMENCER</translation>
    </message>
    <message>
        <source>Human (Hotseat)</source>
        <translation>Humain (même ordinateur)</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Human (Networked)</source>
        <translation>Humain (en réseau)</translation>
    </message>
</context>
</TS>
