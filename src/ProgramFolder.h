#pragma once

// The portable games' start: the game reads font.ttf from its working directory, and a portable
// game's font lies beside its program, wherever it was started from. So the one object of this
// class, made before the side panel loads the font, enters the folder that holds the program
// file. Where that folder cannot be found or entered, the game goes on where it is.
class ProgramFolder {
public:
    ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
};
