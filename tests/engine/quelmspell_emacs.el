;; Run by quelmspell_emacs_test.cpp: emacs --batch -Q -l quelmspell_emacs.el, with QUELM_SPELL
;; naming the built quelm-spell and NOTE the file to check. The first three forms are the
;; README's recipe.
(setq ispell-program-name (getenv "QUELM_SPELL"))
(setq ispell-local-dictionary-alist
      '(("english" "[[:alpha:]]" "[^[:alpha:]]" "[']" nil ("-d" "ENGLISH") nil utf-8)))
(setq ispell-dictionary "english")

(find-file (getenv "NOTE"))
(flyspell-mode 1)
(flyspell-buffer)
(let (flagged)
  (dolist (o (overlays-in (point-min) (point-max)))
    (when (flyspell-overlay-p o)
      (push (buffer-substring-no-properties (overlay-start o) (overlay-end o)) flagged)))
  (princ (format "flagged: %s\n" (mapconcat #'identity (sort flagged #'string<) " "))))
;; Puts the first suggestion in place of the word before point.
(goto-char (point-min))
(search-forward "wrld")
(flyspell-auto-correct-word)
(princ (format "corrected: %s" (buffer-substring-no-properties (point-min) (point-max))))
