; SPDX-License-Identifier: MIT
; The installer's languages: the wizard in each of Windows' display languages, from NSIS's
; Modern UI, and the installer's own texts in each. The installer shows the language of the
; user's Windows, or English where it has none of it. None of the texts names a button of a
; message box, which the system labels in its own language. English comes first: a text missing
; in another language would show it (makensis warns, and the build stops).
; $0 and $1 are the installed version and folder, VERSION this installer's version, BITS and
; OTHER_BITS the architectures of this installer and of the other one, defined before.

!insertmacro MUI_LANGUAGE "English"
LangString PhonatlasRunning ${LANG_ENGLISH} "Phonatlas is running.$\n$\nClose Phonatlas to continue."
LangString PhonatlasNewer ${LANG_ENGLISH} "Phonatlas $0 is installed, which is newer than this version, ${VERSION}.$\n$\nReplace it with the older version?"
LangString PhonatlasOtherArchitecture ${LANG_ENGLISH} "Phonatlas $0 for ${OTHER_BITS}-bit Windows is installed in $1.$\n$\nReplace it with Phonatlas ${VERSION} for ${BITS}-bit Windows?"
LangString PhonatlasNotRemoved ${LANG_ENGLISH} "The installed Phonatlas in $0 could not be removed."

!insertmacro MUI_LANGUAGE "Arabic"
LangString PhonatlasRunning ${LANG_ARABIC} "Phonatlas قيد التشغيل.$\n$\nأغلق Phonatlas للمتابعة."
LangString PhonatlasNewer ${LANG_ARABIC} "الإصدار $0 من Phonatlas مثبت، وهو أحدث من هذا الإصدار، ${VERSION}.$\n$\nهل تريد استبداله بالإصدار الأقدم؟"
LangString PhonatlasOtherArchitecture ${LANG_ARABIC} "Phonatlas $0 لنظام Windows ${OTHER_BITS} بت مثبت في $1.$\n$\nهل تريد استبداله بـ Phonatlas ${VERSION} لنظام Windows ${BITS} بت؟"
LangString PhonatlasNotRemoved ${LANG_ARABIC} "تعذرت إزالة Phonatlas المثبت في $0."

!insertmacro MUI_LANGUAGE "Bulgarian"
LangString PhonatlasRunning ${LANG_BULGARIAN} "Phonatlas работи.$\n$\nЗатворете Phonatlas, за да продължите."
LangString PhonatlasNewer ${LANG_BULGARIAN} "Инсталиран е Phonatlas $0, който е по-нов от тази версия, ${VERSION}.$\n$\nДа бъде ли заменен с по-старата версия?"
LangString PhonatlasOtherArchitecture ${LANG_BULGARIAN} "Phonatlas $0 за ${OTHER_BITS}-битов Windows е инсталиран в $1.$\n$\nДа бъде ли заменен с Phonatlas ${VERSION} за ${BITS}-битов Windows?"
LangString PhonatlasNotRemoved ${LANG_BULGARIAN} "Инсталираният в $0 Phonatlas не можа да бъде премахнат."

!insertmacro MUI_LANGUAGE "SimpChinese"
LangString PhonatlasRunning ${LANG_SIMPCHINESE} "Phonatlas 正在运行。$\n$\n请关闭 Phonatlas 以继续。"
LangString PhonatlasNewer ${LANG_SIMPCHINESE} "已安装 Phonatlas $0，它比此版本 (${VERSION}) 更新。$\n$\n要用旧版本替换它吗?"
LangString PhonatlasOtherArchitecture ${LANG_SIMPCHINESE} "适用于 ${OTHER_BITS} 位 Windows 的 Phonatlas $0 已安装在 $1。$\n$\n要用适用于 ${BITS} 位 Windows 的 Phonatlas ${VERSION} 替换它吗?"
LangString PhonatlasNotRemoved ${LANG_SIMPCHINESE} "无法删除安装在 $0 中的 Phonatlas。"

!insertmacro MUI_LANGUAGE "TradChinese"
LangString PhonatlasRunning ${LANG_TRADCHINESE} "Phonatlas 正在執行。$\n$\n請關閉 Phonatlas 以繼續。"
LangString PhonatlasNewer ${LANG_TRADCHINESE} "已安裝 Phonatlas $0，其版本比此版本 (${VERSION}) 更新。$\n$\n要以舊版本取代嗎?"
LangString PhonatlasOtherArchitecture ${LANG_TRADCHINESE} "適用於 ${OTHER_BITS} 位元 Windows 的 Phonatlas $0 已安裝在 $1。$\n$\n要以適用於 ${BITS} 位元 Windows 的 Phonatlas ${VERSION} 取代嗎?"
LangString PhonatlasNotRemoved ${LANG_TRADCHINESE} "無法移除安裝在 $0 中的 Phonatlas。"

!insertmacro MUI_LANGUAGE "Croatian"
LangString PhonatlasRunning ${LANG_CROATIAN} "Phonatlas je pokrenut.$\n$\nZatvorite Phonatlas da biste nastavili."
LangString PhonatlasNewer ${LANG_CROATIAN} "Instaliran je Phonatlas $0, koji je noviji od ove verzije, ${VERSION}.$\n$\nZamijeniti ga starijom verzijom?"
LangString PhonatlasOtherArchitecture ${LANG_CROATIAN} "Phonatlas $0 za ${OTHER_BITS}-bitni Windows instaliran je u $1.$\n$\nZamijeniti ga Phonatlasom ${VERSION} za ${BITS}-bitni Windows?"
LangString PhonatlasNotRemoved ${LANG_CROATIAN} "Phonatlas instaliran u $0 nije moguće ukloniti."

!insertmacro MUI_LANGUAGE "Czech"
LangString PhonatlasRunning ${LANG_CZECH} "Aplikace Phonatlas je spuštěná.$\n$\nChcete-li pokračovat, zavřete aplikaci Phonatlas."
LangString PhonatlasNewer ${LANG_CZECH} "Je nainstalována aplikace Phonatlas $0, která je novější než tato verze, ${VERSION}.$\n$\nNahradit ji starší verzí?"
LangString PhonatlasOtherArchitecture ${LANG_CZECH} "Aplikace Phonatlas $0 pro ${OTHER_BITS}bitová Windows je nainstalována ve složce $1.$\n$\nNahradit ji aplikací Phonatlas ${VERSION} pro ${BITS}bitová Windows?"
LangString PhonatlasNotRemoved ${LANG_CZECH} "Aplikaci Phonatlas nainstalovanou ve složce $0 nelze odebrat."

!insertmacro MUI_LANGUAGE "Danish"
LangString PhonatlasRunning ${LANG_DANISH} "Phonatlas kører.$\n$\nLuk Phonatlas for at fortsætte."
LangString PhonatlasNewer ${LANG_DANISH} "Phonatlas $0 er installeret, og den er nyere end denne version, ${VERSION}.$\n$\nVil du erstatte den med den ældre version?"
LangString PhonatlasOtherArchitecture ${LANG_DANISH} "Phonatlas $0 til ${OTHER_BITS}-bit Windows er installeret i $1.$\n$\nVil du erstatte det med Phonatlas ${VERSION} til ${BITS}-bit Windows?"
LangString PhonatlasNotRemoved ${LANG_DANISH} "Det installerede Phonatlas i $0 kunne ikke fjernes."

!insertmacro MUI_LANGUAGE "Dutch"
LangString PhonatlasRunning ${LANG_DUTCH} "Phonatlas wordt uitgevoerd.$\n$\nSluit Phonatlas om door te gaan."
LangString PhonatlasNewer ${LANG_DUTCH} "Phonatlas $0 is geïnstalleerd; die versie is nieuwer dan deze, ${VERSION}.$\n$\nVervangen door de oudere versie?"
LangString PhonatlasOtherArchitecture ${LANG_DUTCH} "Phonatlas $0 voor ${OTHER_BITS}-bits Windows is geïnstalleerd in $1.$\n$\nVervangen door Phonatlas ${VERSION} voor ${BITS}-bits Windows?"
LangString PhonatlasNotRemoved ${LANG_DUTCH} "Het geïnstalleerde Phonatlas in $0 kon niet worden verwijderd."

!insertmacro MUI_LANGUAGE "Estonian"
LangString PhonatlasRunning ${LANG_ESTONIAN} "Phonatlas töötab.$\n$\nJätkamiseks sulgege Phonatlas."
LangString PhonatlasNewer ${LANG_ESTONIAN} "Installitud on Phonatlas $0, mis on uuem kui see versioon, ${VERSION}.$\n$\nKas asendada see vanema versiooniga?"
LangString PhonatlasOtherArchitecture ${LANG_ESTONIAN} "${OTHER_BITS}-bitise Windowsi Phonatlas $0 on installitud kausta $1.$\n$\nKas asendada see ${BITS}-bitise Windowsi Phonatlasega ${VERSION}?"
LangString PhonatlasNotRemoved ${LANG_ESTONIAN} "Kausta $0 installitud Phonatlast ei saanud eemaldada."

!insertmacro MUI_LANGUAGE "Finnish"
LangString PhonatlasRunning ${LANG_FINNISH} "Phonatlas on käynnissä.$\n$\nJatka sulkemalla Phonatlas."
LangString PhonatlasNewer ${LANG_FINNISH} "Phonatlas $0 on asennettu, ja se on uudempi kuin tämä versio, ${VERSION}.$\n$\nKorvataanko se vanhemmalla versiolla?"
LangString PhonatlasOtherArchitecture ${LANG_FINNISH} "${OTHER_BITS}-bittisen Windowsin Phonatlas $0 on asennettu kansioon $1.$\n$\nKorvataanko se ${BITS}-bittisen Windowsin Phonatlasilla ${VERSION}?"
LangString PhonatlasNotRemoved ${LANG_FINNISH} "Kansioon $0 asennettua Phonatlasia ei voitu poistaa."

!insertmacro MUI_LANGUAGE "French"
LangString PhonatlasRunning ${LANG_FRENCH} "Phonatlas est en cours d'exécution.$\n$\nFermez Phonatlas pour continuer."
LangString PhonatlasNewer ${LANG_FRENCH} "La version $0 de Phonatlas est installée ; elle est plus récente que cette version-ci, ${VERSION}.$\n$\nLa remplacer par la version plus ancienne ?"
LangString PhonatlasOtherArchitecture ${LANG_FRENCH} "Phonatlas $0 pour Windows ${OTHER_BITS} bits est installé dans $1.$\n$\nLe remplacer par Phonatlas ${VERSION} pour Windows ${BITS} bits ?"
LangString PhonatlasNotRemoved ${LANG_FRENCH} "Impossible de supprimer le Phonatlas installé dans $0."

!insertmacro MUI_LANGUAGE "German"
LangString PhonatlasRunning ${LANG_GERMAN} "Phonatlas wird ausgeführt.$\n$\nSchließen Sie Phonatlas, um fortzufahren."
LangString PhonatlasNewer ${LANG_GERMAN} "Phonatlas $0 ist installiert und damit neuer als diese Version, ${VERSION}.$\n$\nDurch die ältere Version ersetzen?"
LangString PhonatlasOtherArchitecture ${LANG_GERMAN} "Phonatlas $0 für ${OTHER_BITS}-Bit-Windows ist in $1 installiert.$\n$\nDurch Phonatlas ${VERSION} für ${BITS}-Bit-Windows ersetzen?"
LangString PhonatlasNotRemoved ${LANG_GERMAN} "Das installierte Phonatlas in $0 konnte nicht entfernt werden."

!insertmacro MUI_LANGUAGE "Greek"
LangString PhonatlasRunning ${LANG_GREEK} "Το Phonatlas εκτελείται.$\n$\nΚλείστε το Phonatlas για να συνεχίσετε."
LangString PhonatlasNewer ${LANG_GREEK} "Είναι εγκατεστημένο το Phonatlas $0, που είναι νεότερο από αυτήν την έκδοση, ${VERSION}.$\n$\nΝα αντικατασταθεί με την παλαιότερη έκδοση;"
LangString PhonatlasOtherArchitecture ${LANG_GREEK} "Το Phonatlas $0 για Windows ${OTHER_BITS} bit είναι εγκατεστημένο στο $1.$\n$\nΝα αντικατασταθεί με το Phonatlas ${VERSION} για Windows ${BITS} bit;"
LangString PhonatlasNotRemoved ${LANG_GREEK} "Δεν ήταν δυνατή η κατάργηση του Phonatlas που είναι εγκατεστημένο στο $0."

!insertmacro MUI_LANGUAGE "Hebrew"
LangString PhonatlasRunning ${LANG_HEBREW} "Phonatlas פועל.$\n$\nסגור את Phonatlas כדי להמשיך."
LangString PhonatlasNewer ${LANG_HEBREW} "מותקן Phonatlas $0, גרסה חדשה יותר מגרסה זו, ${VERSION}.$\n$\nלהחליף אותו בגרסה הישנה יותר?"
LangString PhonatlasOtherArchitecture ${LANG_HEBREW} "Phonatlas $0 עבור Windows ${OTHER_BITS} סיביות מותקן ב-$1.$\n$\nלהחליף אותו ב-Phonatlas ${VERSION} עבור Windows ${BITS} סיביות?"
LangString PhonatlasNotRemoved ${LANG_HEBREW} "לא ניתן היה להסיר את Phonatlas המותקן ב-$0."

!insertmacro MUI_LANGUAGE "Hungarian"
LangString PhonatlasRunning ${LANG_HUNGARIAN} "A Phonatlas fut.$\n$\nA folytatáshoz zárja be a Phonatlast."
LangString PhonatlasNewer ${LANG_HUNGARIAN} "A Phonatlas $0 van telepítve, amely újabb ennél a verziónál (${VERSION}).$\n$\nLecseréli a régebbi verzióra?"
LangString PhonatlasOtherArchitecture ${LANG_HUNGARIAN} "A ${OTHER_BITS} bites Windowshoz készült Phonatlas $0 ide van telepítve: $1.$\n$\nLecseréli a ${BITS} bites Windowshoz készült Phonatlas ${VERSION} verzióra?"
LangString PhonatlasNotRemoved ${LANG_HUNGARIAN} "Nem sikerült eltávolítani az ide telepített Phonatlast: $0."

!insertmacro MUI_LANGUAGE "Italian"
LangString PhonatlasRunning ${LANG_ITALIAN} "Phonatlas è in esecuzione.$\n$\nChiudere Phonatlas per continuare."
LangString PhonatlasNewer ${LANG_ITALIAN} "È installato Phonatlas $0, più recente di questa versione, ${VERSION}.$\n$\nSostituirlo con la versione precedente?"
LangString PhonatlasOtherArchitecture ${LANG_ITALIAN} "Phonatlas $0 per Windows a ${OTHER_BITS} bit è installato in $1.$\n$\nSostituirlo con Phonatlas ${VERSION} per Windows a ${BITS} bit?"
LangString PhonatlasNotRemoved ${LANG_ITALIAN} "Impossibile rimuovere Phonatlas installato in $0."

!insertmacro MUI_LANGUAGE "Japanese"
LangString PhonatlasRunning ${LANG_JAPANESE} "Phonatlas が実行中です。$\n$\n続行するには Phonatlas を閉じてください。"
LangString PhonatlasNewer ${LANG_JAPANESE} "このバージョン (${VERSION}) より新しい Phonatlas $0 がインストールされています。$\n$\n古いバージョンに置き換えますか?"
LangString PhonatlasOtherArchitecture ${LANG_JAPANESE} "${OTHER_BITS} ビット版 Windows 用の Phonatlas $0 が $1 にインストールされています。$\n$\n${BITS} ビット版 Windows 用の Phonatlas ${VERSION} に置き換えますか?"
LangString PhonatlasNotRemoved ${LANG_JAPANESE} "$0 にインストールされている Phonatlas を削除できませんでした。"

!insertmacro MUI_LANGUAGE "Korean"
LangString PhonatlasRunning ${LANG_KOREAN} "Phonatlas가 실행 중입니다.$\n$\n계속하려면 Phonatlas를 닫으세요."
LangString PhonatlasNewer ${LANG_KOREAN} "이 버전(${VERSION})보다 최신인 Phonatlas $0이(가) 설치되어 있습니다.$\n$\n이전 버전으로 바꾸시겠습니까?"
LangString PhonatlasOtherArchitecture ${LANG_KOREAN} "${OTHER_BITS}비트 Windows용 Phonatlas $0이(가) $1에 설치되어 있습니다.$\n$\n${BITS}비트 Windows용 Phonatlas ${VERSION}(으)로 바꾸시겠습니까?"
LangString PhonatlasNotRemoved ${LANG_KOREAN} "$0에 설치된 Phonatlas를 제거할 수 없습니다."

!insertmacro MUI_LANGUAGE "Latvian"
LangString PhonatlasRunning ${LANG_LATVIAN} "Phonatlas darbojas.$\n$\nLai turpinātu, aizveriet Phonatlas."
LangString PhonatlasNewer ${LANG_LATVIAN} "Ir instalēta Phonatlas $0, kas ir jaunāka par šo versiju, ${VERSION}.$\n$\nVai aizstāt to ar vecāko versiju?"
LangString PhonatlasOtherArchitecture ${LANG_LATVIAN} "Phonatlas $0 ${OTHER_BITS} bitu sistēmai Windows ir instalēta mapē $1.$\n$\nVai aizstāt to ar Phonatlas ${VERSION} ${BITS} bitu sistēmai Windows?"
LangString PhonatlasNotRemoved ${LANG_LATVIAN} "Mapē $0 instalēto Phonatlas nevarēja noņemt."

!insertmacro MUI_LANGUAGE "Lithuanian"
LangString PhonatlasRunning ${LANG_LITHUANIAN} "Phonatlas veikia.$\n$\nNorėdami tęsti, uždarykite Phonatlas."
LangString PhonatlasNewer ${LANG_LITHUANIAN} "Įdiegta Phonatlas $0 – naujesnė nei ši versija, ${VERSION}.$\n$\nPakeisti ją senesne versija?"
LangString PhonatlasOtherArchitecture ${LANG_LITHUANIAN} "Phonatlas $0, skirta ${OTHER_BITS} bitų Windows, įdiegta aplanke $1.$\n$\nPakeisti ją Phonatlas ${VERSION}, skirta ${BITS} bitų Windows?"
LangString PhonatlasNotRemoved ${LANG_LITHUANIAN} "Nepavyko pašalinti aplanke $0 įdiegtos Phonatlas."

!insertmacro MUI_LANGUAGE "Norwegian"
LangString PhonatlasRunning ${LANG_NORWEGIAN} "Phonatlas kjører.$\n$\nLukk Phonatlas for å fortsette."
LangString PhonatlasNewer ${LANG_NORWEGIAN} "Phonatlas $0 er installert, og den er nyere enn denne versjonen, ${VERSION}.$\n$\nVil du erstatte den med den eldre versjonen?"
LangString PhonatlasOtherArchitecture ${LANG_NORWEGIAN} "Phonatlas $0 for ${OTHER_BITS}-biters Windows er installert i $1.$\n$\nVil du erstatte det med Phonatlas ${VERSION} for ${BITS}-biters Windows?"
LangString PhonatlasNotRemoved ${LANG_NORWEGIAN} "Det installerte Phonatlas i $0 kunne ikke fjernes."

!insertmacro MUI_LANGUAGE "Polish"
LangString PhonatlasRunning ${LANG_POLISH} "Program Phonatlas jest uruchomiony.$\n$\nZamknij program Phonatlas, aby kontynuować."
LangString PhonatlasNewer ${LANG_POLISH} "Zainstalowany jest program Phonatlas $0, nowszy niż ta wersja, ${VERSION}.$\n$\nCzy zastąpić go starszą wersją?"
LangString PhonatlasOtherArchitecture ${LANG_POLISH} "Program Phonatlas $0 dla ${OTHER_BITS}-bitowego systemu Windows jest zainstalowany w folderze $1.$\n$\nCzy zastąpić go programem Phonatlas ${VERSION} dla ${BITS}-bitowego systemu Windows?"
LangString PhonatlasNotRemoved ${LANG_POLISH} "Nie można usunąć programu Phonatlas zainstalowanego w folderze $0."

!insertmacro MUI_LANGUAGE "PortugueseBR"
LangString PhonatlasRunning ${LANG_PORTUGUESEBR} "O Phonatlas está em execução.$\n$\nFeche o Phonatlas para continuar."
LangString PhonatlasNewer ${LANG_PORTUGUESEBR} "O Phonatlas $0 está instalado e é mais recente que esta versão, ${VERSION}.$\n$\nSubstituí-lo pela versão mais antiga?"
LangString PhonatlasOtherArchitecture ${LANG_PORTUGUESEBR} "O Phonatlas $0 para Windows de ${OTHER_BITS} bits está instalado em $1.$\n$\nSubstituí-lo pelo Phonatlas ${VERSION} para Windows de ${BITS} bits?"
LangString PhonatlasNotRemoved ${LANG_PORTUGUESEBR} "Não foi possível remover o Phonatlas instalado em $0."

!insertmacro MUI_LANGUAGE "Portuguese"
LangString PhonatlasRunning ${LANG_PORTUGUESE} "O Phonatlas está em execução.$\n$\nFeche o Phonatlas para continuar."
LangString PhonatlasNewer ${LANG_PORTUGUESE} "O Phonatlas $0 está instalado e é mais recente do que esta versão, ${VERSION}.$\n$\nSubstituí-lo pela versão mais antiga?"
LangString PhonatlasOtherArchitecture ${LANG_PORTUGUESE} "O Phonatlas $0 para Windows de ${OTHER_BITS} bits está instalado em $1.$\n$\nSubstituí-lo pelo Phonatlas ${VERSION} para Windows de ${BITS} bits?"
LangString PhonatlasNotRemoved ${LANG_PORTUGUESE} "Não foi possível remover o Phonatlas instalado em $0."

!insertmacro MUI_LANGUAGE "Romanian"
LangString PhonatlasRunning ${LANG_ROMANIAN} "Phonatlas rulează.$\n$\nÎnchideți Phonatlas pentru a continua."
LangString PhonatlasNewer ${LANG_ROMANIAN} "Este instalat Phonatlas $0, care este mai nou decât această versiune, ${VERSION}.$\n$\nÎl înlocuiți cu versiunea mai veche?"
LangString PhonatlasOtherArchitecture ${LANG_ROMANIAN} "Phonatlas $0 pentru Windows pe ${OTHER_BITS} de biți este instalat în $1.$\n$\nÎl înlocuiți cu Phonatlas ${VERSION} pentru Windows pe ${BITS} de biți?"
LangString PhonatlasNotRemoved ${LANG_ROMANIAN} "Phonatlas instalat în $0 nu a putut fi eliminat."

!insertmacro MUI_LANGUAGE "Russian"
LangString PhonatlasRunning ${LANG_RUSSIAN} "Phonatlas запущен.$\n$\nЗакройте Phonatlas, чтобы продолжить."
LangString PhonatlasNewer ${LANG_RUSSIAN} "Установлен Phonatlas $0 — более новая версия, чем эта, ${VERSION}.$\n$\nЗаменить его более старой версией?"
LangString PhonatlasOtherArchitecture ${LANG_RUSSIAN} "Phonatlas $0 для ${OTHER_BITS}-разрядной Windows установлен в $1.$\n$\nЗаменить его на Phonatlas ${VERSION} для ${BITS}-разрядной Windows?"
LangString PhonatlasNotRemoved ${LANG_RUSSIAN} "Не удалось удалить Phonatlas, установленный в $0."

!insertmacro MUI_LANGUAGE "SerbianLatin"
LangString PhonatlasRunning ${LANG_SERBIANLATIN} "Phonatlas je pokrenut.$\n$\nZatvorite Phonatlas da biste nastavili."
LangString PhonatlasNewer ${LANG_SERBIANLATIN} "Instaliran je Phonatlas $0, koji je noviji od ove verzije, ${VERSION}.$\n$\nZameniti ga starijom verzijom?"
LangString PhonatlasOtherArchitecture ${LANG_SERBIANLATIN} "Phonatlas $0 za ${OTHER_BITS}-bitni Windows instaliran je u $1.$\n$\nZameniti ga Phonatlasom ${VERSION} za ${BITS}-bitni Windows?"
LangString PhonatlasNotRemoved ${LANG_SERBIANLATIN} "Phonatlas instaliran u $0 nije moguće ukloniti."

!insertmacro MUI_LANGUAGE "Slovak"
LangString PhonatlasRunning ${LANG_SLOVAK} "Aplikácia Phonatlas je spustená.$\n$\nAk chcete pokračovať, zatvorte aplikáciu Phonatlas."
LangString PhonatlasNewer ${LANG_SLOVAK} "Je nainštalovaná aplikácia Phonatlas $0, ktorá je novšia ako táto verzia, ${VERSION}.$\n$\nNahradiť ju staršou verziou?"
LangString PhonatlasOtherArchitecture ${LANG_SLOVAK} "Aplikácia Phonatlas $0 pre ${OTHER_BITS}-bitový systém Windows je nainštalovaná v priečinku $1.$\n$\nNahradiť ju aplikáciou Phonatlas ${VERSION} pre ${BITS}-bitový systém Windows?"
LangString PhonatlasNotRemoved ${LANG_SLOVAK} "Aplikáciu Phonatlas nainštalovanú v priečinku $0 nebolo možné odstrániť."

!insertmacro MUI_LANGUAGE "Slovenian"
LangString PhonatlasRunning ${LANG_SLOVENIAN} "Phonatlas se izvaja.$\n$\nZaprite Phonatlas, če želite nadaljevati."
LangString PhonatlasNewer ${LANG_SLOVENIAN} "Nameščen je Phonatlas $0, ki je novejši od te različice, ${VERSION}.$\n$\nGa želite zamenjati s starejšo različico?"
LangString PhonatlasOtherArchitecture ${LANG_SLOVENIAN} "Phonatlas $0 za ${OTHER_BITS}-bitni Windows je nameščen v $1.$\n$\nGa želite zamenjati s Phonatlasom ${VERSION} za ${BITS}-bitni Windows?"
LangString PhonatlasNotRemoved ${LANG_SLOVENIAN} "Phonatlasa, nameščenega v $0, ni bilo mogoče odstraniti."

!insertmacro MUI_LANGUAGE "Spanish"
LangString PhonatlasRunning ${LANG_SPANISH} "Phonatlas se está ejecutando.$\n$\nCierre Phonatlas para continuar."
LangString PhonatlasNewer ${LANG_SPANISH} "Está instalado Phonatlas $0, que es más reciente que esta versión, ${VERSION}.$\n$\n¿Desea reemplazarlo por la versión anterior?"
LangString PhonatlasOtherArchitecture ${LANG_SPANISH} "Phonatlas $0 para Windows de ${OTHER_BITS} bits está instalado en $1.$\n$\n¿Desea reemplazarlo por Phonatlas ${VERSION} para Windows de ${BITS} bits?"
LangString PhonatlasNotRemoved ${LANG_SPANISH} "No se pudo quitar el Phonatlas instalado en $0."

!insertmacro MUI_LANGUAGE "Swedish"
LangString PhonatlasRunning ${LANG_SWEDISH} "Phonatlas körs.$\n$\nStäng Phonatlas för att fortsätta."
LangString PhonatlasNewer ${LANG_SWEDISH} "Phonatlas $0 är installerat, vilket är nyare än den här versionen, ${VERSION}.$\n$\nVill du ersätta det med den äldre versionen?"
LangString PhonatlasOtherArchitecture ${LANG_SWEDISH} "Phonatlas $0 för ${OTHER_BITS}-bitars Windows är installerat i $1.$\n$\nVill du ersätta det med Phonatlas ${VERSION} för ${BITS}-bitars Windows?"
LangString PhonatlasNotRemoved ${LANG_SWEDISH} "Det installerade Phonatlas i $0 kunde inte tas bort."

!insertmacro MUI_LANGUAGE "Thai"
LangString PhonatlasRunning ${LANG_THAI} "Phonatlas กำลังทำงานอยู่$\n$\nโปรดปิด Phonatlas เพื่อดำเนินการต่อ"
LangString PhonatlasNewer ${LANG_THAI} "มีการติดตั้ง Phonatlas $0 ซึ่งใหม่กว่าเวอร์ชันนี้ (${VERSION})$\n$\nต้องการแทนที่ด้วยเวอร์ชันที่เก่ากว่าหรือไม่"
LangString PhonatlasOtherArchitecture ${LANG_THAI} "มีการติดตั้ง Phonatlas $0 สำหรับ Windows ${OTHER_BITS} บิต ไว้ใน $1$\n$\nต้องการแทนที่ด้วย Phonatlas ${VERSION} สำหรับ Windows ${BITS} บิต หรือไม่"
LangString PhonatlasNotRemoved ${LANG_THAI} "ไม่สามารถลบ Phonatlas ที่ติดตั้งไว้ใน $0 ได้"

!insertmacro MUI_LANGUAGE "Turkish"
LangString PhonatlasRunning ${LANG_TURKISH} "Phonatlas çalışıyor.$\n$\nDevam etmek için Phonatlas'ı kapatın."
LangString PhonatlasNewer ${LANG_TURKISH} "Bu sürümden (${VERSION}) daha yeni olan Phonatlas $0 yüklü.$\n$\nDaha eski sürümle değiştirilsin mi?"
LangString PhonatlasOtherArchitecture ${LANG_TURKISH} "${OTHER_BITS} bit Windows için Phonatlas $0, $1 konumunda yüklü.$\n$\n${BITS} bit Windows için Phonatlas ${VERSION} ile değiştirilsin mi?"
LangString PhonatlasNotRemoved ${LANG_TURKISH} "$0 konumunda yüklü Phonatlas kaldırılamadı."

!insertmacro MUI_LANGUAGE "Ukrainian"
LangString PhonatlasRunning ${LANG_UKRAINIAN} "Phonatlas запущено.$\n$\nЗакрийте Phonatlas, щоб продовжити."
LangString PhonatlasNewer ${LANG_UKRAINIAN} "Установлено Phonatlas $0 — новішу версію, ніж ця, ${VERSION}.$\n$\nЗамінити її старішою версією?"
LangString PhonatlasOtherArchitecture ${LANG_UKRAINIAN} "Phonatlas $0 для ${OTHER_BITS}-розрядної Windows установлено в $1.$\n$\nЗамінити його на Phonatlas ${VERSION} для ${BITS}-розрядної Windows?"
LangString PhonatlasNotRemoved ${LANG_UKRAINIAN} "Не вдалося видалити Phonatlas, установлене в $0."
