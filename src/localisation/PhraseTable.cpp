#include "localisation/PhraseTable.h"

const std::array<PhraseRow, 27>& phraseRows() {
  static const std::array<PhraseRow, 27> rows = {{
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
      {"progress is not being saved", "La progression n'est pas enregistrée", "Прогресс не сохраняется",
       "El progreso no se está guardando", "進行状況が保存されていません", "Progres tidak tersimpan"},
  }};
  return rows;
}
