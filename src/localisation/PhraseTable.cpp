#include "localisation/PhraseTable.h"

#include <cctype>

const std::vector<PhraseRow>& phraseRows() {
  static const std::vector<PhraseRow> rows = {
      {"setting", "Paramètre", "Параметр", "configuración", "設定", "pengaturan"},
      {"loss", "perte", "потеря", "pérdida", "損失", "kehilangan"},
      {"sound", "son", "звук", "sonido", "音", "suara"},
      {"vibration", "vibration", "вибрация", "vibración", "振動", "getaran"},
      {"sign in", "s'identifier", "войти", "iniciar sesión", "ログイン", "masuk"},
      {"play as guest", "joue en tant qu'invité", "играть в качестве гостя", "Jugar como invitada", "ゲストとして遊ぶ",
       "bermain sebagai tamu"},
      {"buy", "acheter", "купить", "comprar", "買う", "membeli"},
      {"play", "jouer", "играть", "jugar", "遊ぶ", "bermain"},
      {"level", "niveau", "Уровень", "nivel", "レベル", "tingkat"},
      {"top scorer", "Meilleur score", "лучший бомбардир", "Máxima goleadora", "得点王", "pencetak gol terbanyak"},
      {"name", "Nom", "имя", "nombre", "名前", "nama"},
      {"score", "score", "счет", "puntaje", "スコア", "skor"},
      {"you", "toi", "Ты", "tú", "あなた", "Anda"},
      {"back", "dos", "назад", "atrás", "戻る", "kembali"},
      {"exit", "sortie", "Выход", "salida", "出口", "KELUAR"},
      {"yes", "Oui", "да", "Sí", "はい", "Ya"},
      {"no", "Non", "нет", "No", "いいえ", "TIDAK"},
      {"level up", "Niveau supérieur", "Уровень повышен", "elevar a mismo nivel", "レベルアップ", "naik tingkat"},
      {"reward", "Récompense", "Награда", "premio", "褒美", "hadiah"},
      {"follow", "suivre", "Следовать", "seguir", "従う", "mengikuti"},
      {"shop", "boutique", "магазин", "comercio", "店", "toko"},
      {"watch a video ad to get cash", "regarder une publicité vidéo pour gagner de l'argent",
       "посмотреть видео рекламу, чтобы получить деньги", "ver un anuncio de video para obtener efectivo",
       "動画広告を見て現金をゲット", "tonton iklan video untuk mendapatkan uang tunai"},
      {"get heart", "Obtenez le coeur", "получить сердце", "obtener corazón", "心を得る", "dapatkan hati"},
      {"to get revive", "Pour faire revivre", "оживить", "para conseguir revivir", "復活するために",
       "untuk mendapatkan menghidupkan kembali"},
      {"use", "utiliser", "использовать", "usar", "使用", "menggunakan"},
      {"bonus", "Prime", "бонус", "primo", "ボーナス", "bonus"},
      // The captions of the screens, one row each.
      {"stage", "NIVEAU", "ЭТАП", "NIVEL", "ステージ", "TAHAP"},
      {"continue?", "Continuer ?", "Продолжить?", "¿Continuar?", "続ける？", "Lanjutkan?"},
      {"continue", "Continuer", "Продолжить", "Continuar", "続ける", "Lanjutkan"},
      {"use free heart", "Cœur gratuit", "Бесплатное сердце", "Usar corazón gratis", "無料のハートを使う", "Pakai hati gratis"},
      {"no thanks", "Non merci", "Нет, спасибо", "No, gracias", "結構です", "Tidak usah"},
      {"game over", "Partie terminée", "Игра окончена", "Fin del juego", "ゲームオーバー", "Permainan usai"},
      {"apples", "Pommes", "Яблоки", "Manzanas", "リンゴ", "Apel"},
      {"restart", "Rejouer", "Заново", "Reintentar", "リスタート", "Ulangi"},
      {"skip stage", "Passer le niveau", "Пропустить этап", "Saltar nivel", "ステージをスキップ", "Lewati tahap"},
      {"unlock the next stage without playing this one.", "Débloquez le niveau suivant sans jouer celui-ci.", "Откройте следующий этап, не проходя этот.", "Desbloquea el siguiente nivel sin jugar este.", "遊ばずに次のステージを解放します。", "Buka tahap berikutnya tanpa memainkan tahap ini."},
      {"not enough apples", "Pas assez de pommes", "Не хватает яблок", "Faltan manzanas", "リンゴが足りません", "Apel tidak cukup"},
      {"skip", "Passer", "Пропустить", "Saltar", "スキップ", "Lewati"},
      {"pay the apples and skip?", "Payer les pommes et passer ?", "Заплатить яблоками и пропустить?", "¿Pagar las manzanas y saltar?", "リンゴを払ってスキップしますか？", "Bayar apel dan lewati?"},
      {"enjoying tarvelo?", "Vous aimez Tarvelo ?", "Нравится Tarvelo?", "¿Te gusta Tarvelo?", "Tarvelo は楽しい？", "Suka Tarvelo?"},
      {"rate us", "Notez-nous", "Оцените нас", "Califícanos", "評価する", "Beri nilai"},
      {"all 100 stages done! every knife is yours.", "Les 100 niveaux sont finis ! Tous les couteaux sont à vous.", "Все 100 этапов пройдены! Все ножи ваши.", "¡Los 100 niveles superados! Todos los cuchillos son tuyos.", "全100ステージクリア！すべてのナイフがあなたのものです。", "Semua 100 tahap selesai! Semua pisau milikmu."},
      {"next", "Suivant", "Далее", "Siguiente", "次へ", "Berikutnya"},
      {"perfect!", "PARFAIT !", "ИДЕАЛЬНО!", "¡PERFECTO!", "パーフェクト！", "SEMPURNA!"},
      {"leave the game?", "Quitter la partie ?", "Выйти из игры?", "¿Salir del juego?", "ゲームをやめますか？", "Keluar dari permainan?"},
      {"loading...", "Chargement...", "Загрузка...", "Cargando...", "読み込み中...", "Memuat..."},
      {"levels", "NIVEAUX", "УРОВНИ", "NIVELES", "ステージ", "TINGKAT"},
      {"all levels", "Tous les niveaux", "Все уровни", "Todos los niveles", "全ステージ", "Semua tingkat"},
      {"your knife", "Votre couteau", "Ваш нож", "Tu cuchillo", "あなたのナイフ", "Pisaumu"},
      {"tap a locked knife to buy it with apples", "Touchez un couteau verrouillé pour l'acheter avec des pommes", "Нажмите на закрытый нож, чтобы купить его за яблоки", "Toca un cuchillo bloqueado para comprarlo con manzanas", "ロックされたナイフをタップしてリンゴで買おう", "Ketuk pisau terkunci untuk membelinya dengan apel"},
      {"missions", "MISSIONS", "ЗАДАНИЯ", "MISIONES", "ミッション", "MISI"},
      {"mission 1: warm-up", "Mission 1 : Échauffement", "Задание 1: Разминка", "Misión 1: Calentamiento", "ミッション1：ウォームアップ", "Misi 1: Pemanasan"},
      {"mission 2: sharp eye", "Mission 2 : Œil de lynx", "Задание 2: Меткий глаз", "Misión 2: Buen ojo", "ミッション2：鋭い目", "Misi 2: Mata tajam"},
      {"mission 3: collector", "Mission 3 : Collectionneur", "Задание 3: Коллекционер", "Misión 3: Coleccionista", "ミッション3：コレクター", "Misi 3: Kolektor"},
      {"reach stage 4", "Atteindre le niveau 4", "Дойти до этапа 4", "Llega al nivel 4", "ステージ4に到達する", "Capai tahap 4"},
      {"claim your reward", "Réclamez votre récompense", "Заберите награду", "Reclama tu premio", "報酬を受け取る", "Ambil hadiahmu"},
      {"collect apples with 4 throws in a row", "Prenez des pommes 4 lancers de suite", "Соберите яблоки 4 броска подряд", "Consigue manzanas en 4 tiros seguidos", "4回連続の投げでリンゴを取る", "Ambil apel dengan 4 lemparan beruntun"},
      {"collect the letters a, i, m", "Collectez les lettres A, I, M", "Соберите буквы A, I, M", "Reúne las letras A, I, M", "文字 A、I、M を集める", "Kumpulkan huruf A, I, M"},
      {"collect 50 balls", "Collectez 50 balles", "Соберите 50 мячей", "Reúne 50 pelotas", "ボールを50個集める", "Kumpulkan 50 bola"},
      {"collect the letters w, a, r", "Collectez les lettres W, A, R", "Соберите буквы W, A, R", "Reúne las letras W, A, R", "文字 W、A、R を集める", "Kumpulkan huruf W, A, R"},
      {"collect the letters w, o, w", "Collectez les lettres W, O, W", "Соберите буквы W, O, W", "Reúne las letras W, O, W", "文字 W、O、W を集める", "Kumpulkan huruf W, O, W"},
      {"claim", "Réclamer", "Забрать", "Reclamar", "受け取る", "Ambil"},
      {"done", "Fait", "Готово", "Hecho", "完了", "Selesai"},
      {"finish the mission above to unlock", "Terminez la mission du dessus pour débloquer", "Выполните задание выше, чтобы открыть", "Completa la misión de arriba para desbloquear", "上のミッションを終えると解放されます", "Selesaikan misi di atas untuk membuka"},
      {"mission done!", "Mission accomplie !", "Задание выполнено!", "¡Misión cumplida!", "ミッション完了！", "Misi selesai!"},
      {"added to your apples", "ajoutées à vos pommes", "добавлены к вашим яблокам", "añadidas a tus manzanas", "リンゴに追加されました", "ditambahkan ke apelmu"},
      {"double it x2", "Doubler x2", "Удвоить x2", "Duplicar x2", "2倍にする", "Gandakan x2"},
      {"free apples", "Pommes gratuites", "Яблоки даром", "Manzanas gratis", "無料のリンゴ", "Apel gratis"},
      {"follow us once, keep the apples", "Suivez-nous une fois, gardez les pommes", "Подпишитесь один раз, и яблоки ваши", "Síguenos una vez y quédate las manzanas", "一度フォローすればリンゴはあなたのもの", "Ikuti kami sekali, apelnya untukmu"},
      {"more games", "Plus de jeux", "Другие игры", "Más juegos", "他のゲーム", "Game lainnya"},
      {"try this game", "Essayez ce jeu", "Попробуйте эту игру", "Prueba este juego", "このゲームを遊んでみよう", "Coba game ini"},
      {"play now", "Jouer maintenant", "Играть сейчас", "Jugar ahora", "今すぐ遊ぶ", "Main sekarang"},
      {"new version!", "Nouvelle version !", "Новая версия!", "¡Nueva versión!", "新しいバージョン！", "Versi baru!"},
      {"a newer version of tarvelo is out. get it from the store!", "Une nouvelle version de Tarvelo est sortie. Téléchargez-la sur la boutique !", "Вышла новая версия Tarvelo. Скачайте её в магазине!", "Ya salió una nueva versión de Tarvelo. ¡Descárgala en la tienda!", "Tarvelo の新しいバージョンが出ました。ストアから入手しよう！", "Versi baru Tarvelo sudah tersedia. Dapatkan di toko!"},
      {"update", "Mettre à jour", "Обновить", "Actualizar", "アップデート", "Perbarui"},
      {"later", "Plus tard", "Позже", "Más tarde", "あとで", "Nanti"},
      {"tap anywhere to throw. wait for a gap between the knives!", "Touchez n'importe où pour lancer. Attendez un espace entre les couteaux !", "Нажмите в любом месте, чтобы бросить. Дождитесь просвета между ножами!", "Toca en cualquier parte para lanzar. ¡Espera un hueco entre los cuchillos!", "どこでもタップで投げよう。ナイフとナイフのすき間をねらおう！", "Ketuk di mana saja untuk melempar. Tunggu celah di antara pisau!"},
      {"the target stops and turns around every few seconds. throw while it slows down.", "La cible s'arrête et change de sens toutes les quelques secondes. Lancez pendant qu'elle ralentit.", "Мишень каждые несколько секунд останавливается и разворачивается. Бросайте, пока она замедляется.", "La diana se detiene y gira al revés cada pocos segundos. Lanza mientras frena.", "的は数秒ごとに止まって向きを変えます。減速している間に投げよう。", "Sasaran berhenti dan berbalik arah setiap beberapa detik. Lempar saat ia melambat."},
      {"knives that touch a stuck knife fall off. aim for the empty wood.", "Un couteau qui touche un couteau planté tombe. Visez le bois libre.", "Нож, задевший воткнутый нож, падает. Цельтесь в свободное дерево.", "Los cuchillos que tocan uno clavado se caen. Apunta a la madera libre.", "刺さったナイフに当たったナイフは落ちます。空いている木をねらおう。", "Pisau yang menyentuh pisau yang tertancap akan jatuh. Bidik kayu yang kosong."},
      {"apples on the rim are worth collecting: a knife that brushes one picks it up.", "Les pommes sur le bord valent le coup : un couteau qui en frôle une la ramasse.", "Яблоки на краю стоит собирать: нож, задевший яблоко, забирает его.", "Vale la pena recoger las manzanas del borde: un cuchillo que roza una se la lleva.", "ふちのリンゴは集める価値あり。かすめたナイフが拾います。", "Apel di tepi layak dikumpulkan: pisau yang menyerempetnya akan mengambilnya."},
      {"a golden apple is worth 5 apples, a ball 2.", "Une pomme dorée vaut 5 pommes, une balle 2.", "Золотое яблоко стоит 5 яблок, мяч — 2.", "Una manzana dorada vale 5 manzanas; una pelota, 2.", "金のリンゴはリンゴ5個分、ボールは2個分。", "Apel emas bernilai 5 apel, bola bernilai 2."},
      {"collect every apple of a phase without a miss for a perfect bonus banner.", "Ramassez toutes les pommes d'une phase sans rater pour la bannière PARFAIT.", "Соберите все яблоки фазы без промаха, и появится надпись ИДЕАЛЬНО.", "Recoge todas las manzanas de una fase sin fallar para ver el cartel ¡PERFECTO!", "ミスなしでフェーズのリンゴを全部取ると、パーフェクトの表示が出ます。", "Kumpulkan semua apel dalam satu fase tanpa meleset untuk spanduk SEMPURNA."},
      {"out of luck? pay apples to continue with one more knife, or use your free heart once per stage.", "Pas de chance ? Payez des pommes pour continuer avec un couteau de plus, ou utilisez votre cœur gratuit une fois par niveau.", "Не повезло? Заплатите яблоками, чтобы продолжить с ещё одним ножом, или используйте бесплатное сердце раз за этап.", "¿Mala suerte? Paga manzanas para seguir con un cuchillo más, o usa tu corazón gratis una vez por nivel.", "ついてない？リンゴを払えばナイフ1本で続けられます。無料のハートもステージごとに1回使えます。", "Sedang sial? Bayar apel untuk lanjut dengan satu pisau lagi, atau pakai hati gratis sekali per tahap."},
      {"metal pieces on the target are as dangerous as knives, unless your knife can bounce off them.", "Les pièces de métal sur la cible sont aussi dangereuses que les couteaux, sauf si votre couteau peut rebondir dessus.", "Металлические детали на мишени опасны, как ножи, если только ваш нож не умеет от них отскакивать.", "Las piezas de metal de la diana son tan peligrosas como los cuchillos, salvo que tu cuchillo pueda rebotar en ellas.", "的の金属パーツはナイフと同じく危険です。ただし、はね返れるナイフなら平気です。", "Kepingan logam di sasaran sama berbahayanya dengan pisau, kecuali pisaumu bisa memantul darinya."},
      {"each stage has four phases. clear all four to earn up to three stars.", "Chaque niveau compte quatre phases. Terminez-les toutes pour gagner jusqu'à trois étoiles.", "В каждом этапе четыре фазы. Пройдите все четыре и получите до трёх звёзд.", "Cada nivel tiene cuatro fases. Supera las cuatro para ganar hasta tres estrellas.", "各ステージは4つのフェーズ。4つともクリアして最大3つの星を手に入れよう。", "Setiap tahap punya empat fase. Selesaikan keempatnya untuk meraih hingga tiga bintang."},
      {"missions pay apples: reach stages, collect letters and balls, keep apple streaks going.", "Les missions rapportent des pommes : atteignez des niveaux, collectez lettres et balles, enchaînez les pommes.", "Задания приносят яблоки: проходите этапы, собирайте буквы и мячи, берите яблоки подряд.", "Las misiones dan manzanas: llega a niveles, reúne letras y pelotas, encadena manzanas.", "ミッションでリンゴがもらえます。ステージを進め、文字とボールを集め、リンゴを続けて取ろう。", "Misi memberi apel: capai tahap, kumpulkan huruf dan bola, jaga rentetan apel."},
      {"progress is not being saved", "La progression n'est pas enregistrée", "Прогресс не сохраняется",
       "El progreso no se está guardando", "進行状況が保存されていません", "Progres tidak tersimpan"},
      // The pause, the tap feedback and the first throw's hint.
      {"paused", "Pause", "Пауза", "Pausa", "一時停止", "Dijeda"},
      {"resume", "Reprendre", "Продолжить", "Continuar", "再開", "Lanjutkan"},
      {"home", "Accueil", "Главная", "Inicio", "ホーム", "Beranda"},
      {"copied to the clipboard", "Copié dans le presse-papiers", "Скопировано в буфер обмена",
       "Copiado al portapapeles", "クリップボードにコピーしました", "Disalin ke papan klip"},
      {"tap to throw", "Touche pour lancer", "Нажми, чтобы бросить", "Toca para lanzar", "タップして投げよう",
       "Ketuk untuk melempar"},
  };
  return rows;
}

std::string captionKey(std::string_view english) {
  std::string key(english);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

std::string phraseFor(std::string_view english, int index) {
  if (index < 1 || index > 5) return std::string(english);
  const std::string key = captionKey(english);
  for (const PhraseRow& row : phraseRows())
    if (key == row.key) {
      const char* const phrases[] = {row.france, row.russian, row.spanish, row.japnese, row.indonesian};
      return phrases[index - 1];
    }
  return std::string(english);
}
