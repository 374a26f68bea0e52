#pragma once
// The support box of the version window.
namespace bas_ZorvatrineHelp {

// "Zorvatrine Help": where the manual is found, where questions go, and the contact block.
void ShowContact();

}  // namespace bas_ZorvatrineHelp
