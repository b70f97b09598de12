/*
 * Numbers the choices for a player's appearance and a match's time of day, and pairs each
 * enumeration with a table of its members' names. The club file reader takes skin, hair colour,
 * boots and socks by name, but hair style and beard by number. Spelling therefore matters to the
 * files for the first group, and order for the second.
 */
#pragma once
// The looks of a player and the time of day of a match. The last member of each looks enumeration is a
// count, not a value.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::Data {

// There is no count member here: Night, 2, is a real value.
enum class DayTimes : int32_t { Morning = 0, Afternoon = 1, Night = 2 };
// `ParametersCount` is 6 because it follows SuperDark, 5. A new tone goes before it and needs a
// name in the table below.
enum class SkinColor : int32_t { SuperBright, Bright, LightBronze, Bronze, Dark, SuperDark, ParametersCount };
// Club files hold the style as its number, so a new one belongs at the end; inserted earlier, it
// would change the hair of existing players. ShortItalian, 6, is a real style and not a count, and
// the reader has that 6 written in as its upper limit.
enum class HairStyles : int32_t {
    None,
    ShortHair,
    StylishHair,
    StylishUnordinaryHair,
    Mohawk,
    Ravelocks,
    ShortItalian
};
// Used for beards as well as hair. The count comes to 15.
enum class HairColors : int32_t {
    Brown,
    DarkBrown,
    Black,
    LightYellow,
    Yellow,
    Gray,
    White,
    Green,
    DarkGreen,
    Blue,
    DarkBlue,
    LightRed,
    Red,
    LightOrange,
    Orange,
    ParametersCount
};
// Read by number like the hair styles, so the order is fixed by the files; LongBeard, 3, is a real
// style and the reader's upper limit.
enum class FacialHairStyles : int32_t { None, Mustache, Goatee, LongBeard };
// Black is also what the reader gives a player whose file names no boots.
enum class BootColor : int32_t { Black, Red, Orange, Purple, Cyan, Gray, White, ParametersCount };
// None is a real choice, given when the file names no socks, so the count of 4 includes it.
enum class SockAccessoryColor : int32_t { None, Black, Gray, White, ParametersCount };

}  // namespace Morwick::Data

namespace Morwick::Utilities {

template <>
struct EnumNames<Data::DayTimes> {
    using E = Data::DayTimes;
    static constexpr EnumName<E> entries[] = {
        {E::Morning, "Morning"}, {E::Afternoon, "Afternoon"}, {E::Night, "Night"}};
};
template <>
struct EnumNames<Data::SkinColor> {
    using E = Data::SkinColor;
    // Six names for seven members: the count marker is left out.
    static constexpr EnumName<E> entries[] = {
        {E::SuperBright, "SuperBright"}, {E::Bright, "Bright"}, {E::LightBronze, "LightBronze"},
        {E::Bronze, "Bronze"},           {E::Dark, "Dark"},     {E::SuperDark, "SuperDark"}};
};
template <>
struct EnumNames<Data::HairStyles> {
    using E = Data::HairStyles;
    // Names all seven members, since this enumeration has no marker to leave out.
    static constexpr EnumName<E> entries[] = {{E::None, "None"},
                                              {E::ShortHair, "ShortHair"},
                                              {E::StylishHair, "StylishHair"},
                                              {E::StylishUnordinaryHair, "StylishUnordinaryHair"},
                                              {E::Mohawk, "Mohawk"},
                                              {E::Ravelocks, "Ravelocks"},
                                              {E::ShortItalian, "ShortItalian"}};
};
template <>
struct EnumNames<Data::HairColors> {
    using E = Data::HairColors;
    // Club files spell `hairColor` and `beardColor` this way, so renaming an entry makes the files
    // that use it unreadable.
    static constexpr EnumName<E> entries[] = {{E::Brown, "Brown"},
                                              {E::DarkBrown, "DarkBrown"},
                                              {E::Black, "Black"},
                                              {E::LightYellow, "LightYellow"},
                                              {E::Yellow, "Yellow"},
                                              {E::Gray, "Gray"},
                                              {E::White, "White"},
                                              {E::Green, "Green"},
                                              {E::DarkGreen, "DarkGreen"},
                                              {E::Blue, "Blue"},
                                              {E::DarkBlue, "DarkBlue"},
                                              {E::LightRed, "LightRed"},
                                              {E::Red, "Red"},
                                              {E::LightOrange, "LightOrange"},
                                              {E::Orange, "Orange"}};
};
template <>
struct EnumNames<Data::FacialHairStyles> {
    using E = Data::FacialHairStyles;
    static constexpr EnumName<E> entries[] = {
        {E::None, "None"}, {E::Mustache, "Mustache"}, {E::Goatee, "Goatee"}, {E::LongBeard, "LongBeard"}};
};
template <>
struct EnumNames<Data::BootColor> {
    using E = Data::BootColor;
    // The spellings for `boots` in club files; the marker has no entry.
    static constexpr EnumName<E> entries[] = {{E::Black, "Black"},   {E::Red, "Red"},   {E::Orange, "Orange"},
                                              {E::Purple, "Purple"}, {E::Cyan, "Cyan"}, {E::Gray, "Gray"},
                                              {E::White, "White"}};
};
template <>
struct EnumNames<Data::SockAccessoryColor> {
    using E = Data::SockAccessoryColor;
    // "None" has an entry, so a file may state it outright instead of leaving `socks` out.
    static constexpr EnumName<E> entries[] = {
        {E::None, "None"}, {E::Black, "Black"}, {E::Gray, "Gray"}, {E::White, "White"}};
};

}  // namespace Morwick::Utilities
