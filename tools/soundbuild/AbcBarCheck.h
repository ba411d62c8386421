#pragma once

#include <string>
#include <string_view>
#include <vector>

// Checks the bars of a tune written in ABC: every bar of every voice must fill exactly one
// bar of its metre, and all voices must have as many bars, or the parts drift apart when
// played. abc2midi plays such slips without complaint, so the data build checks first.
//
// Reads the part of ABC the game's tunes use: fields (M:, L:, V: ...), notes with accidentals,
// octave marks and lengths, rests, chords in [ ], chord names and decorations in quotes and
// !...!, grace notes in { }, triplets (3, broken rhythm > and <, ties, repeats and bar lines.
// Returns one line per problem ("file:line: ..."); empty when the tune is sound.
std::vector<std::string> CheckAbcBars(std::string_view text, const std::string& fileName);
