#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// The hero's looks, in the order in which the console offers them. Each names a template in avatars/.
BOOST_DEFINE_ENUM_CLASS(ECharacterAvatar, Fumiko, Masa, Ai, Aki, Emika, Eri, Hara, Hoshi, Kaoru, Kazuko, Naoko, Riko,
                        Rin, Sakura, Sensei, Tsuyu)

}  // namespace lf
