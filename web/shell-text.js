// The page's own captions, in the game's six languages. "{reason}" is replaced by the cause.
window.tarveloText = {
  en: {
    loading: "Loading",
    fullscreen: "Full screen",
    noWasm: "Tarvelo needs WebAssembly, which this browser does not offer. Open the page in a current browser such as Chrome, Firefox or Safari.",
    loadFailed: "The game could not be downloaded ({reason}). Check the connection and reload the page.",
    stopped: "The game stopped because of an error ({reason}). Reload the page to play again; your saved progress is kept.",
  },
  fr: {
    loading: "Chargement",
    fullscreen: "Plein écran",
    noWasm: "Tarvelo a besoin de WebAssembly, que ce navigateur ne prend pas en charge. Ouvrez la page dans un navigateur récent, comme Chrome, Firefox ou Safari.",
    loadFailed: "Le jeu n'a pas pu être téléchargé ({reason}). Vérifiez la connexion et rechargez la page.",
    stopped: "Le jeu s'est arrêté à cause d'une erreur ({reason}). Rechargez la page pour rejouer ; votre progression enregistrée est conservée.",
  },
  ru: {
    loading: "Загрузка",
    fullscreen: "Во весь экран",
    noWasm: "Для Tarvelo нужен WebAssembly, а этот браузер его не поддерживает. Откройте страницу в современном браузере, например Chrome, Firefox или Safari.",
    loadFailed: "Не удалось загрузить игру ({reason}). Проверьте подключение и обновите страницу.",
    stopped: "Игра остановилась из-за ошибки ({reason}). Обновите страницу, чтобы играть снова; сохранённый прогресс не потерян.",
  },
  es: {
    loading: "Cargando",
    fullscreen: "Pantalla completa",
    noWasm: "Tarvelo necesita WebAssembly, y este navegador no lo admite. Abre la página en un navegador actual, como Chrome, Firefox o Safari.",
    loadFailed: "No se pudo descargar el juego ({reason}). Comprueba la conexión y vuelve a cargar la página.",
    stopped: "El juego se detuvo por un error ({reason}). Vuelve a cargar la página para seguir jugando; tu progreso guardado se conserva.",
  },
  ja: {
    loading: "読み込み中",
    fullscreen: "全画面",
    noWasm: "Tarvelo には WebAssembly が必要ですが、このブラウザーは対応していません。Chrome、Firefox、Safari などの最新のブラウザーでページを開いてください。",
    loadFailed: "ゲームをダウンロードできませんでした（{reason}）。接続を確認して、ページを再読み込みしてください。",
    stopped: "エラーのためゲームが停止しました（{reason}）。ページを再読み込みすると続けて遊べます。保存された進行状況は残っています。",
  },
  id: {
    loading: "Memuat",
    fullscreen: "Layar penuh",
    noWasm: "Tarvelo memerlukan WebAssembly, tetapi browser ini tidak mendukungnya. Buka halaman ini di browser terbaru seperti Chrome, Firefox, atau Safari.",
    loadFailed: "Game tidak dapat diunduh ({reason}). Periksa koneksi, lalu muat ulang halaman.",
    stopped: "Game berhenti karena terjadi kesalahan ({reason}). Muat ulang halaman untuk bermain lagi; progres yang tersimpan tetap ada.",
  },
};
