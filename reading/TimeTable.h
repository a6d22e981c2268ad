// The units of a time of day, 時 and 分, as rows like the counters' (reading/CounterTable.h). Data only.
//
// Hours: 4 よじ, 7 しちじ, 9 くじ as NHK reads them (シチ時, ジューシチ時, no other form) [NHK手帳]; ななじ (and
// じゅうななじ) is accepted: it is said in announcements so that 7 is not heard as いちじ [放送]. 0 is れいじ, as NHK
// reads 0 (レイ) before a unit [NHK辞典]; ぜろじ, common in speech, is accepted beside it [会話].
//
// Minutes: ふん after 2, 5, 7, 9; ぷん after the small っ and after ん (いっぷん, さんぷん, よんぷん, ろっぷん,
// はっぷん, じゅっぷん) [NHK辞典]. Accepted beside them:
//   はちふん for はっぷん: broadcasters read 8分 either way, as the same dictionary does 8回 (ハチカイ, ハッカイ
//   allowed); no book at hand lists はちふん for 分 itself, so the form rests on the native review [会話];
//   じっぷん for じゅっぷん: 十 reads ジッ, 「ジュッ」とも [常用]; NHK has allowed both since 1966 [NHK手帳], and three
//   in four people say ジュッピキ for 10匹 [世論, 2003], so じゅっ is the standard form and じっ the accepted one, in
//   every unit and counter;
//   しちふん for :07 beside ななふん, listed as widely accepted in speech by a native speaker's review [会話]. NHK's
//   list gives ナナ before most counters with シチ allowed in parentheses for some (台, 字, 年 ...) [NHK手帳, as
//   quoted]; its entry for 分 could not be checked here, so the form rests on the review alone and is kept to :07;
//   はん for every :30 (9:30 くじはん): half past, as the textbooks teach it [Genki][みんな].
// さんふん and よんふん, heard more and more, are not accepted: every source above gives ぷん.
#pragma once

#include "reading/Words.h"

namespace reading {

inline constexpr Special HourWords[] = {
    {0, true, false, {"れい-じ", "ぜろ-じ"}, "零時", Change::SpecialWord, "ゼロ-じ", "NHK辞典; ぜろじ: 会話"},
    Ending(4, {"よ-じ"}, "NHK手帳"),
    Ending(7, {"しち-じ", "なな-じ"}, "NHK手帳; ななじ: 放送"),
    Ending(9, {"く-じ"}, "NHK手帳"),
};

inline constexpr Special MinuteWords[] = {
    AlsoAcceptedWhole(7, "しち-ふん", "会話"),
    AlsoAccepted(8, "はち-ふん", "会話"),
    AlsoAcceptedWhole(30, "はん", "Genki, みんな"),
};

inline constexpr Follower Hours = {"時", "じ", "hours", SoundFamily::NoChange, 23, HourWords};
inline constexpr Follower Minutes = {"分", "ふん", "minutes", SoundFamily::PAfterN, 59, MinuteWords};

}  // namespace reading
