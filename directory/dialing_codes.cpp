// SPDX-License-Identifier: MIT
#include "directory/dialing_codes.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace phonatlas {
namespace {

// Table order is the order users see and the order in which searches break ties; it is not
// alphabetical everywhere and must not be sorted. Some entries are irregular on purpose (a
// second name and code inside the value, "Senegal +221" without '=', a TAB after "Wake Island")
// and are kept exactly as they are. Non-ASCII characters are single Windows-1252 bytes.
constexpr std::array<std::string_view, entryCount> table = {
    "Afghanistan=+93",                           // 0
    "Albania=+355",                              // 1
    "Algeria=+213",                              // 2
    "American Samoa=+684",                       // 3
    "Andorra=+376",                              // 4
    "Angola=+244",                               // 5
    "Anguilla=+1-264*",                          // 6
    "Antarctica=+672 Antigua=+1-268*",           // 7
    "Argentina=+54",                             // 8
    "Armenia=+374",                              // 9
    "Aruba=+297",                                // 10
    "Ascension=+247",                            // 11
    "Australia=+61",                             // 12
    "Australian External Territories=+672",      // 13
    "Austria=+43",                               // 14
    "Azerbaijan=+994",                           // 15
    "Bahamas=+1-242*",                           // 16
    "Bahrain=+973",                              // 17
    "Bangladesh=+880",                           // 18
    "Barbados=+1-246*",                          // 19
    "Barbuda=+1-268*",                           // 20
    "Belarus=+375",                              // 21
    "Belgium=+32",                               // 22
    "Belize=+501",                               // 23
    "Benin=+229",                                // 24
    "Bermuda=+1-441*",                           // 25
    "Bhutan=+975",                               // 26
    "Bolivia=+591",                              // 27
    "Bosnia & Herzegovina=+387",                 // 28
    "Botswana=+267",                             // 29
    "Brazil=+55",                                // 30
    "British Virgin Islands=+1-284*",            // 31
    "Brunei Darussalam=+673",                    // 32
    "Bulgaria=+359",                             // 33
    "Burkina Faso=+226",                         // 34
    "Burundi=+257",                              // 35
    "Cambodia=+855",                             // 36
    "Cameroon=+237",                             // 37
    "Canada=+1",                                 // 38
    "Cape Verde Islands=+238",                   // 39
    "Cayman Islands=+1-345*",                    // 40
    "Central African Republic=+236",             // 41
    "Chad=+235",                                 // 42
    "Chatham Island (New Zealand)=+64",          // 43
    "Chile=+56",                                 // 44
    "China (PRC)=+86",                           // 45
    "Christmas Island=+61-8(08 from Australia)", // 46
    "Cocos-Keeling Islands=+61",                 // 47
    "Colombia=+57",                              // 48
    "Comoros=+269",                              // 49
    "Congo=+242",                                // 50
    "Congo, Dem. Rep. of  (former Zaire)=+243",  // 51
    "Cook Islands=+682",                         // 52
    "Costa Rica=+506",                           // 53
    "C\xF4te d'Ivoire (Ivory Coast)=+225",       // 54
    "Croatia=+385",                              // 55
    "Cuba=+53",                                  // 56
    "Cuba (Guantanamo Bay)=+5399",               // 57
    "Cura\xE7"
    "ao=+599",                                                        // 58
    "Cyprus=+357",                                                    // 59
    "Czech Republic=+420",                                            // 60
    "Denmark=+45",                                                    // 61
    "Diego Garcia=+246",                                              // 62
    "Djibouti=+253",                                                  // 63
    "Dominica=+1-767*",                                               // 64
    "Dominican Republic=+1-809*",                                     // 65
    "East Timor=+670",                                                // 66
    "Easter Island=+56",                                              // 67
    "Ecuador=+593",                                                   // 68
    "Egypt=+20",                                                      // 69
    "El Salvador=+503",                                               // 70
    "Ellipso (Mobile Satellite service)=+8812,=+8813",                // 71
    "EMSAT (Mobile Satellite service)=+88213 Equatorial Guinea=+240", // 72
    "Eritrea=+291",                                                   // 73
    "Estonia=+372",                                                   // 74
    "Ethiopia=+251",                                                  // 75
    "Falkland Islands (Malvinas)=+500",                               // 76
    "Faroe Islands=+298",                                             // 77
    "Fiji Islands=+679",                                              // 78
    "Finland=+358",                                                   // 79
    "France=+33",                                                     // 80
    "French Antilles=+596",                                           // 81
    "French Guiana=+594",                                             // 82
    "French Polynesia=+689",                                          // 83
    "Gabonese Republic=+241",                                         // 84
    "Gambia=+220",                                                    // 85
    "Georgia=+995",                                                   // 86
    "Germany=+49",                                                    // 87
    "Ghana=+233",                                                     // 88
    "Gibraltar=+350",                                                 // 89
    "Global Mobile Satellite System (GMSS)=+881\x94,\x94ICO Global=8810,8811\x94,\x94"
    "Ellipso=8812, 8813\x94,\x94Iridium=8816, 8817\x94,\x94Globalstar=8818, 8819", // 90
    "Globalstar (Mobile Satellite Service)=+8818,=+8819",                          // 91
    "Greece=+30",                                                                  // 92
    "Greenland=+299",                                                              // 93
    "Grenada=+1-473*",                                                             // 94
    "Guadeloupe=+590",                                                             // 95
    "Guam=+1-671*",                                                                // 96
    "Guantanamo Bay=+5399",                                                        // 97
    "Guatemala=+502",                                                              // 98
    "Guinea-Bissau=+245",                                                          // 99
    "Guinea=+224",                                                                 // 100
    "Guyana=+592",                                                                 // 101
    "Haiti=+509",                                                                  // 102
    "Honduras=+504",                                                               // 103
    "Hong Kong=+852",                                                              // 104
    "Hungary=+36",                                                                 // 105
    "ICO Global (Mobile Satellite Service)=+8810,=+8811",                          // 106
    "Iceland=+354",                                                                // 107
    "India=+91",                                                                   // 108
    "Indonesia=+62",                                                               // 109
    "Inmarsat (Atlantic Ocean - East)=+871",                                       // 110
    "Inmarsat (Atlantic Ocean - West)=+874",                                       // 111
    "Inmarsat (Indian Ocean)=+873",                                                // 112
    "Inmarsat (Pacific Ocean)=+872",                                               // 113
    "Inmarsat SNAC=+870",                                                          // 114
    "International Freephone Service=+800",                                        // 115
    "International Shared Cost Service (ISCS)=+808 Iran=+98",                      // 116
    "Iraq=+964",                                                                   // 117
    "Ireland=+353",                                                                // 118
    "Iridium (Mobile Satellite service)=+8816,=+8817",                             // 119
    "Israel=+972",                                                                 // 120
    "Italy=+39",                                                                   // 121
    "Jamaica=+1-876*",                                                             // 122
    "Japan=+81",                                                                   // 123
    "Jordan=+962",                                                                 // 124
    "Kazakhstan=+7",                                                               // 125
    "Kenya=+254",                                                                  // 126
    "Kiribati=+686",                                                               // 127
    "Korea (North)=+850",                                                          // 128
    "Korea (South)=+82",                                                           // 129
    "Kuwait=+965",                                                                 // 130
    "Kyrgyz Republic=+996",                                                        // 131
    "Laos=+856",                                                                   // 132
    "Latvia=+371",                                                                 // 133
    "Lebanon=+961",                                                                // 134
    "Lesotho=+266",                                                                // 135
    "Liberia=+231",                                                                // 136
    "Libya=+218",                                                                  // 137
    "Liechtenstein=+423",                                                          // 138
    "Lithuania=+370",                                                              // 139
    "Luxembourg=+352",                                                             // 140
    "Macao=+853",                                                                  // 141
    "Macedonia (Former Yugoslav Rep of.)=+389",                                    // 142
    "Madagascar=+261",                                                             // 143
    "Malawi=+265",                                                                 // 144
    "Malaysia=+60",                                                                // 145
    "Maldives=+960",                                                               // 146
    "Mali Republic=+223",                                                          // 147
    "Malta=+356",                                                                  // 148
    "Marshall Islands=+692",                                                       // 149
    "Martinique=+596",                                                             // 150
    "Mauritania=+222",                                                             // 151
    "Mauritius=+230",                                                              // 152
    "Mayotte Island=+269",                                                         // 153
    "Mexico=+52",                                                                  // 154
    "Micronesia, (Federal States of)=+691",                                        // 155
    "Midway Island=+1-808*",                                                       // 156
    "Moldova=+373",                                                                // 157
    "Monaco=+377",                                                                 // 158
    "Mongolia=+976",                                                               // 159
    "Montserrat=+1-664*",                                                          // 160
    "Morocco=+212",                                                                // 161
    "Mozambique=+258",                                                             // 162
    "Myanmar=+95",                                                                 // 163
    "Namibia=+264",                                                                // 164
    "Nauru=+674",                                                                  // 165
    "Nepal=+977",                                                                  // 166
    "Netherlands=+31",                                                             // 167
    "Netherlands Antilles=+599",                                                   // 168
    "Nevis=+1-869*",                                                               // 169
    "New Caledonia=+687",                                                          // 170
    "New Zealand=+64",                                                             // 171
    "Nicaragua=+505",                                                              // 172
    "Niger=+227",                                                                  // 173
    "Nigeria=+234",                                                                // 174
    "Niue=+683",                                                                   // 175
    "Norfolk Island=+672",                                                         // 176
    "thern Marianas Islands(Saipan, Rota, & Tinian)=+1-670*",                      // 177
    "Norway=+47",                                                                  // 178
    "Oman=+968",                                                                   // 179
    "Pakistan=+92",                                                                // 180
    "Palau=+680",                                                                  // 181
    "Palestinian Settlements=+970",                                                // 182
    "Panama=+507",                                                                 // 183
    "Papua New Guinea=+675",                                                       // 184
    "Paraguay=+595",                                                               // 185
    "Peru=+51",                                                                    // 186
    "Philippines=+63",                                                             // 187
    "Poland=+48",                                                                  // 188
    "Portugal=+351",                                                               // 189
    "Puerto Rico=+1-787* or=+1-939*",                                              // 190
    "Qatar=+974",                                                                  // 191
    "R\xE9union Island=+262",                                                      // 192
    "Romania=+40",                                                                 // 193
    "Russia=+7",                                                                   // 194
    "Rwandese Republic=+250",                                                      // 195
    "St. Helena=+290",                                                             // 196
    "St. Kitts/Nevis=+1-869*",                                                     // 197
    "St. Lucia=+1-758*",                                                           // 198
    "St. Pierre & Miquelon=+508",                                                  // 199
    "St. Vincent & Grenadines=+1-784*",                                            // 200
    "San Marino=+378",                                                             // 201
    "S\xE3o Tom\xE9 and Principe=+239",                                            // 202
    "Saudi Arabia=+966",                                                           // 203
    "Senegal +221",                                                                // 204
    "Serbia and Montenegro=+381",                                                  // 205
    "Seychelles Republic=+248",                                                    // 206
    "Sierra Leone=+232",                                                           // 207
    "Singapore=+65",                                                               // 208
    "Slovak Republic=+421",                                                        // 209
    "Slovenia=+386",                                                               // 210
    "Solomon Islands=+677",                                                        // 211
    "Somali Democratic Republic=+252",                                             // 212
    "South Africa=+27",                                                            // 213
    "Spain=+34",                                                                   // 214
    "Sri Lanka=+94",                                                               // 215
    "Sudan=+249",                                                                  // 216
    "Suriname=+597",                                                               // 217
    "Swaziland=+268",                                                              // 218
    "Sweden=+46",                                                                  // 219
    "Switzerland=+41",                                                             // 220
    "Syria=+963",                                                                  // 221
    "Taiwan=+886",                                                                 // 222
    "Tajikistan=+992",                                                             // 223
    "Tanzania=+255",                                                               // 224
    "Thailand=+66",                                                                // 225
    "Thuraya (Mobile Satellite service)=+88216 Togolese Republic=+228",            // 226
    "Tokelau=+690",                                                                // 227
    "Tonga Islands=+676",                                                          // 228
    "Trinidad & Tobago=+1-868*",                                                   // 229
    "Tunisia=+216",                                                                // 230
    "Turkey=+90",                                                                  // 231
    "Turkmenistan=+993",                                                           // 232
    "Turks and Caicos Islands=+1-649*",                                            // 233
    "Tuvalu=+688",                                                                 // 234
    "Uganda=+256",                                                                 // 235
    "Ukraine=+380",                                                                // 236
    "United Arab Emirates=+971",                                                   // 237
    "United Kingdom=+44",                                                          // 238
    "United States of America=+1",                                                 // 239
    "US Virgin Islands=+1-340",                                                    // 240
    "Universal Personal Telecommunications (UPT)=+878",                            // 241
    "Uruguay=+598",                                                                // 242
    "Uzbekistan=+998",                                                             // 243
    "Vanuatu=+678",                                                                // 244
    "Vatican City=+39, +379",                                                      // 245
    "Venezuela=+58",                                                               // 246
    "Vietnam=+84",                                                                 // 247
    "Wake Island\t=+808",                                                          // 248
    "Wallis and Futuna Islands=+681",                                              // 249
    "Western Samoa=+685",                                                          // 250
    "Yemen=+967",                                                                  // 251
    "Zambia=+260",                                                                 // 252
    "Zanzibar=+255",                                                               // 253
    "Zimbabwe=+263",                                                               // 254
};

// An initialiser list one entry short would silently leave an empty entry at the end.
static_assert(std::ranges::none_of(table, &std::string_view::empty));

} // namespace

// The span's positions are the indices that entryText takes and that findEntries reports when it
// is given this span. Order decides which of several matches wins: "guinea" finds Guinea-Bissau at
// 99 before Guinea at 100, while "guinea=" finds 100, because the name search runs over the whole
// entry text and not just its name. In the same way "+1" finds Canada at 38 and not the United
// States at 239. The bytes are Windows-1252, one per character, so they need converting before use
// as UTF-8; findEntries converts the typed text instead.
std::span<const std::string_view, entryCount> entryTexts() {
    // The table has static storage, so the span and its views stay valid while the program runs.
    // When editing it, mind that neighbouring literals without a comma join into one entry, which
    // leaves the array one short and trips the static_assert. Two entries use that joining on
    // purpose: a hex escape takes in every hex digit after it, so the "ao" after \xE7 and the
    // "Ellipso" after \x94 must start a new literal. Inserting an entry moves the index and row of
    // all those after it, and entryCount has to change along with it.
    return table;
}

// Takes the 0-based index, not the list row: row 1 is entryText(0), "Afghanistan=+93", and row 205
// is entryText(204), "Senegal +221". Row 0 has no entry, so a caller that starts from a row must
// rule it out before subtracting one. The view covers the complete entry, with separator and any
// irregular parts, and copying it copies no characters.
std::string_view entryText(int index) {
    // Being in range is the caller's duty: the assert is compiled out when NDEBUG is defined, and
    // the array's operator[] makes no check of its own.
    assert(index >= 0 && index < entryCount);
    // The cast comes after the range check because a negative int would turn into a huge unsigned
    // index, and the test for a negative value would no longer mean anything.
    return table[static_cast<std::size_t>(index)];
}

// Every element is a string literal, so the character after its last one is the NUL.
const char *entry(int index) {
    // This holds only because each view spans a whole literal. A table element cut out of a longer
    // text, for example with substr, would have no NUL at its end. For the same reason data() must
    // not be used as a C string on what entryName returns: for "Afghanistan=+93" the name has 11
    // characters, but reading from its pointer would run on through "=+93". The pointer refers to
    // static storage, so a caller never frees it, and the bytes behind it are still Windows-1252.
    return entryText(index).data();
}

// The result is a view into the argument, so it lasts only as long as the text that was passed in.
// Nothing is trimmed or tidied: the name in "Wake Island\t=+808" keeps its TAB at the end. An
// entry without '=' has an empty name, so "Senegal +221" yields nothing here and its whole text
// from entryValue. Code that shows the two side by side must therefore cope with an empty name.
std::string_view entryName(std::string_view entry) {
    // The first '=' has to be the one that counts, as several entries hold more. "Puerto
    // Rico=+1-787* or=+1-939*" splits into "Puerto Rico" and "+1-787* or=+1-939*"; splitting at
    // the last one would pull the first code into the name.
    const auto separator = entry.find('=');
    // In "Albania=+355" the separator is at 7, so the name is characters 0 to 6. The npos case
    // needs its own branch: substr(0, npos) would return the whole entry, and an entry without '='
    // would then show the same text as both name and value.
    return separator == std::string_view::npos ? std::string_view{} : entry.substr(0, separator);
}

// The value is always the tail of the entry, and findByValue depends on that: it tests ends_with
// first and then only compares lengths, which together mean equality. For "+1-268*", entry 7 ends
// with the text, but its value "+672 Antigua=+1-268*" is longer, so the search goes on to Barbuda
// at 20. Trimming the end of the value here, such as its asterisk, would break that reasoning. As
// it stands, Anguilla is found by "+1-264*" and not by "+1-264".
std::string_view entryValue(std::string_view entry) {
    // This must look for the same '=' as entryName. As long as both do, name, '=' and value put
    // together give back the entry exactly, with no character lost or shown twice.
    const auto separator = entry.find('=');
    // Without a separator the whole entry is the value, so its code still shows up somewhere. It
    // also means that "Senegal +221" is matched by value only when typed in full: "+221" is its
    // ending, but 4 characters against 12 fail the length test. With a separator as the last
    // character, separator + 1 equals the size, which substr accepts and answers with an empty
    // view.
    return separator == std::string_view::npos ? entry : entry.substr(separator + 1);
}

} // namespace phonatlas
