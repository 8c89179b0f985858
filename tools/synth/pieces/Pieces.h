#pragma once
// The scores of the seven pieces, one file each.

#include "../Score.h"

namespace kalvo::synth::pieces {

Score tickerRag();
Score exchangeWaltz();
Score korobeiniki();
Score minuetInG();
Score dividendBossa();
Score brassBullsMarch();
Score lullaby();

}  // namespace kalvo::synth::pieces
