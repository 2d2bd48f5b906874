#!/usr/bin/env python3
"""Writes the match-end block of message keys at the end of the six bundles.

Each key has its texts in pt_BR, en_US, es_ES, it_IT, fr_FR and de_DE; the
block is replaced as a whole, so this file is the one place to edit them."""
import pathlib

MARK = "# Match end, stake tables and table cosmetics"
LOCALES = ["pt_BR", "en_US", "es_ES", "it_IT", "fr_FR", "de_DE"]
KEYS = {
    # entry fee
    "theCreditsWillBeDebited": ["As moedas serão debitadas ao entrar na mesa.", "The coins are taken when you sit at the table.", "Las monedas se descuentan al entrar en la mesa.", "Le monete vengono scalate quando ti siedi al tavolo.", "Les pièces sont débitées en vous asseyant à la table.", "Die Münzen werden beim Hinsetzen abgebucht."],
    "matchCost": ["Custo da partida", "Match cost", "Coste de la partida", "Costo della partita", "Coût de la partie", "Kosten der Partie"],
    "currentCredit": ["Seu saldo", "Your balance", "Tu saldo", "Il tuo saldo", "Votre solde", "Dein Guthaben"],
    "youDontHaveMoneyToPlay": ["Você não tem moedas suficientes para esta mesa.", "You don't have enough coins for this table.", "No tienes monedas suficientes para esta mesa.", "Non hai abbastanza monete per questo tavolo.", "Vous n'avez pas assez de pièces pour cette table.", "Du hast nicht genug Münzen für diesen Tisch."],
    "iAgree": ["CONCORDO", "I AGREE", "ACEPTO", "ACCETTO", "J'ACCEPTE", "EINVERSTANDEN"],
    "play": ["Jogar", "Play", "Jugar", "Gioca", "Jouer", "Spielen"],
    "playCaps": ["JOGAR", "PLAY", "JUGAR", "GIOCA", "JOUER", "SPIELEN"],
    "balanceHC": ["SALDO", "BALANCE", "SALDO", "SALDO", "SOLDE", "GUTHABEN"],
    "playWithBots": ["Treinar com robôs", "Train with bots", "Entrenar con bots", "Allenati con i bot", "S'entraîner avec des bots", "Mit Bots trainieren"],
    "insufficientMoney": ["Saldo insuficiente", "Not enough coins", "Saldo insuficiente", "Saldo insufficiente", "Solde insuffisant", "Guthaben reicht nicht"],
    "entryFee": ["ENTRADA", "ENTRY FEE", "ENTRADA", "INGRESSO", "ENTRÉE", "EINSATZ"],
    "prize": ["PRÊMIO", "PRIZE", "PREMIO", "PREMIO", "PRIX", "PREIS"],
    "creditsServiceOut": ["O serviço de moedas não está disponível agora. Tente de novo em instantes.", "The coin service is not available right now. Please try again shortly.", "El servicio de monedas no está disponible ahora. Inténtalo de nuevo en un momento.", "Il servizio delle monete non è disponibile ora. Riprova tra poco.", "Le service des pièces n'est pas disponible. Réessayez dans un instant.", "Der Münzdienst ist gerade nicht erreichbar. Versuche es gleich noch einmal."],
    "winBet": ["Ganhe o dobro da aposta!", "Win double your stake!", "¡Gana el doble de tu apuesta!", "Vinci il doppio della puntata!", "Gagnez le double de votre mise !", "Gewinne den doppelten Einsatz!"],
    "winThisGame": ["Vença esta partida e leve o prêmio!", "Win this match and take the prize!", "¡Gana esta partida y llévate el premio!", "Vinci questa partita e prendi il premio!", "Gagnez cette partie et emportez le prix !", "Gewinne diese Partie und hol dir den Preis!"],
    # stake lobby
    "bingoPlayNow": ["Jogar agora", "Play now", "Jugar ahora", "Gioca ora", "Jouer maintenant", "Jetzt spielen"],
    "RANKEADAPRO_NEW_NAME": ["Mesas de aposta", "Stake tables", "Mesas de apuesta", "Tavoli a puntata", "Tables à mise", "Einsatztische"],
    "rankeadaproRoomDesc": ["Aposte moedas e jogue contra quem está no seu nível.", "Stake coins and play against players of your level.", "Apuesta monedas y juega contra jugadores de tu nivel.", "Punta monete e gioca contro giocatori del tuo livello.", "Misez des pièces et jouez contre des joueurs de votre niveau.", "Setze Münzen und spiele gegen Gegner deiner Stufe."],
    "abonadosRoom": ["Mesas de pingo", "Blind tables", "Mesas de ciegas", "Tavoli con buio", "Tables à blinde", "Blind-Tische"],
    "abonadosRoomDesc": ["Escolha o valor do pingo e sente-se a uma mesa.", "Pick the blind and take a seat.", "Elige la ciega y siéntate.", "Scegli il buio e siediti.", "Choisissez la blinde et asseyez-vous.", "Wähle das Blind und setz dich."],
    "earnMoreCredits": ["Falta pouco! Assista a um vídeo e ganhe {0} moedas.", "Almost there! Watch a video and get {0} coins.", "¡Casi! Mira un vídeo y gana {0} monedas.", "Ci sei quasi! Guarda un video e ricevi {0} monete.", "Presque ! Regardez une vidéo et gagnez {0} pièces.", "Fast geschafft! Sieh ein Video und erhalte {0} Münzen."],
    "txtSL": ["Sem limite", "No limit", "Sin límite", "Senza limite", "Sans limite", "Ohne Limit"],
    "txtCacife": ["Cacife mínimo", "Minimum buy-in", "Entrada mínima", "Buy-in minimo", "Cave minimale", "Mindest-Buy-in"],
    "youDontHaveMoneyToPlayHere": ["Você não tem o saldo mínimo para este nível.", "You don't have the minimum balance for this level.", "No tienes el saldo mínimo para este nivel.", "Non hai il saldo minimo per questo livello.", "Vous n'avez pas le solde minimum pour ce niveau.", "Dir fehlt das Mindestguthaben für diese Stufe."],
    "minBalance": ["Saldo mínimo", "Minimum balance", "Saldo mínimo", "Saldo minimo", "Solde minimum", "Mindestguthaben"],
    "needMoreHours": ["Jogue mais {0} horas nas mesas de aposta para liberar este nível.", "Play {0} more hours at the stake tables to unlock this level.", "Juega {0} horas más en las mesas de apuesta para desbloquear este nivel.", "Gioca altre {0} ore ai tavoli a puntata per sbloccare questo livello.", "Jouez encore {0} heures aux tables à mise pour débloquer ce niveau.", "Spiele noch {0} Stunden an den Einsatztischen, um diese Stufe freizuschalten."],
    "levelNotAvailable": ["Este nível ainda não está liberado para você.", "This level is not open to you yet.", "Este nivel aún no está disponible para ti.", "Questo livello non è ancora aperto per te.", "Ce niveau ne vous est pas encore ouvert.", "Diese Stufe ist für dich noch nicht offen."],
    "limited1": ["Iniciante", "Beginner", "Principiante", "Principiante", "Débutant", "Einsteiger"],
    "limited2": ["Intermediário", "Intermediate", "Intermedio", "Intermedio", "Intermédiaire", "Fortgeschritten"],
    "limited3": ["Avançado", "Advanced", "Avanzado", "Avanzato", "Avancé", "Profi"],
    "unlimited": ["Sem limite", "No limit", "Sin límite", "Senza limite", "Sans limite", "Ohne Limit"],
    "txtPingo50": ["Pingo 50", "Blind 50", "Ciega 50", "Buio 50", "Blinde 50", "Blind 50"],
    "txtPingo250": ["Pingo 250", "Blind 250", "Ciega 250", "Buio 250", "Blinde 250", "Blind 250"],
    "txtPingo1k": ["Pingo 1 mil", "Blind 1K", "Ciega 1K", "Buio 1K", "Blinde 1K", "Blind 1K"],
    "txtPingo10k": ["Pingo 10 mil", "Blind 10K", "Ciega 10K", "Buio 10K", "Blinde 10K", "Blind 10K"],
    "txtPingoTexas50": ["Blind 50", "Blind 50", "Ciega 50", "Buio 50", "Blinde 50", "Blind 50"],
    "txtPingoTexas250": ["Blind 250", "Blind 250", "Ciega 250", "Buio 250", "Blinde 250", "Blind 250"],
    "txtPingoTexas1k": ["Blind 1 mil", "Blind 1K", "Ciega 1K", "Buio 1K", "Blinde 1K", "Blind 1K"],
    "txtPingoTexas10k": ["Blind 10 mil", "Blind 10K", "Ciega 10K", "Buio 10K", "Blinde 10K", "Blind 10K"],
    # end of match
    "youWin": ["Você venceu!", "You won!", "¡Has ganado!", "Hai vinto!", "Vous avez gagné !", "Du hast gewonnen!"],
    "youLose": ["Você perdeu", "You lost", "Has perdido", "Hai perso", "Vous avez perdu", "Du hast verloren"],
    "youDraw": ["Empate", "Draw", "Empate", "Pareggio", "Égalité", "Unentschieden"],
    "matchTimeout": ["A partida terminou pelo tempo", "The match ended on time", "La partida terminó por tiempo", "La partita è finita per tempo", "La partie s'est terminée au temps", "Die Partie endete nach Zeit"],
    "we": ["Nós", "Us", "Nosotros", "Noi", "Nous", "Wir"],
    "they": ["Eles", "Them", "Ellos", "Loro", "Eux", "Sie"],
    "playAgainFooter": ["JOGAR DE NOVO", "PLAY AGAIN", "JUGAR DE NUEVO", "GIOCA ANCORA", "REJOUER", "NOCHMAL"],
    "share2": ["COMPARTILHAR", "SHARE", "COMPARTIR", "CONDIVIDI", "PARTAGER", "TEILEN"],
    "youGainPoints": ["Você ganhou {0} pontos de ranking!", "You gained {0} ranking points!", "¡Ganaste {0} puntos de ranking!", "Hai guadagnato {0} punti di classifica!", "Vous avez gagné {0} points de classement !", "Du hast {0} Ranglistenpunkte gewonnen!"],
    "youGainPoints2": ["Você ganhou {0} pontos de ranking.", "You gained {0} ranking points.", "Ganaste {0} puntos de ranking.", "Hai guadagnato {0} punti di classifica.", "Vous avez gagné {0} points de classement.", "Du hast {0} Ranglistenpunkte gewonnen."],
    "tutorialNoCoins": ["As moedas do tutorial já foram pagas.", "The tutorial's coins were already paid.", "Las monedas del tutorial ya se pagaron.", "Le monete del tutorial sono già state pagate.", "Les pièces du tutoriel ont déjà été versées.", "Die Münzen des Tutorials wurden schon gezahlt."],
    "youLostPoints": ["Você perdeu {0} pontos de ranking.", "You lost {0} ranking points.", "Perdiste {0} puntos de ranking.", "Hai perso {0} punti di classifica.", "Vous avez perdu {0} points de classement.", "Du hast {0} Ranglistenpunkte verloren."],
    "youGainCreditsAndLosePoints": ["Você ganhou {0} moedas e perdeu {1} pontos.", "You won {0} coins and lost {1} points.", "Ganaste {0} monedas y perdiste {1} puntos.", "Hai vinto {0} monete e perso {1} punti.", "Vous avez gagné {0} pièces et perdu {1} points.", "Du hast {0} Münzen gewonnen und {1} Punkte verloren."],
    "youGainCredits2": ["Você ganhou {0} moedas.", "You won {0} coins.", "Ganaste {0} monedas.", "Hai vinto {0} monete.", "Vous avez gagné {0} pièces.", "Du hast {0} Münzen gewonnen."],
    "youLostCreditsAndPoints": ["Você perdeu {0} moedas e {1} pontos.", "You lost {0} coins and {1} points.", "Perdiste {0} monedas y {1} puntos.", "Hai perso {0} monete e {1} punti.", "Vous avez perdu {0} pièces et {1} points.", "Du hast {0} Münzen und {1} Punkte verloren."],
    "youLostCredits": ["Você perdeu {0} moedas.", "You lost {0} coins.", "Perdiste {0} monedas.", "Hai perso {0} monete.", "Vous avez perdu {0} pièces.", "Du hast {0} Münzen verloren."],
    "accessYourAccount": ["Entre na sua conta", "Sign in to your account", "Entra en tu cuenta", "Accedi al tuo account", "Connectez-vous", "Melde dich an"],
    "loginToGetPrize": ["Entre para receber o seu prêmio.", "Sign in to receive your prize.", "Entra para recibir tu premio.", "Accedi per ricevere il premio.", "Connectez-vous pour recevoir votre prix.", "Melde dich an, um deinen Preis zu erhalten."],
    "noInternetHC": ["Sem conexão", "No connection", "Sin conexión", "Nessuna connessione", "Pas de connexion", "Keine Verbindung"],
    "connectToGetPrize": ["Conecte-se para receber o seu prêmio.", "Connect to receive your prize.", "Conéctate para recibir tu premio.", "Connettiti per ricevere il premio.", "Connectez-vous à Internet pour recevoir votre prix.", "Verbinde dich, um deinen Preis zu erhalten."],

    # raise vote
    "playerWantsToRaise": ["quer aumentar a aposta", "wants to raise the stake", "quiere subir la apuesta", "vuole alzare la posta", "veut augmenter la mise", "will den Einsatz erhöhen"],
    "rankeadaBetKeep": ["MANTER {0}", "KEEP {0}", "MANTENER {0}", "TIENI {0}", "GARDER {0}", "BEHALTEN {0}"],
    "rankeadaBetRaise": ["AUMENTAR +{0}", "RAISE +{0}", "SUBIR +{0}", "ALZA +{0}", "AUGMENTER +{0}", "ERHÖHEN +{0}"],
    "waitingResponseFromPlayer": ["Aguardando a resposta dos jogadores...", "Waiting for the players to answer...", "Esperando la respuesta de los jugadores...", "In attesa della risposta dei giocatori...", "En attente de la réponse des joueurs...", "Warte auf die Antwort der Spieler..."],
    "acceptedWait": ["Você aceitou +{0}. Aguardando os outros...", "You accepted +{0}. Waiting for the others...", "Aceptaste +{0}. Esperando a los demás...", "Hai accettato +{0}. In attesa degli altri...", "Vous avez accepté +{0}. En attente des autres...", "Du hast +{0} angenommen. Warte auf die anderen..."],
    "refuseNextBets": ["Recusar os próximos aumentos", "Refuse the next raises", "Rechazar las próximas subidas", "Rifiuta i prossimi rilanci", "Refuser les prochaines hausses", "Nächste Erhöhungen ablehnen"],
    "resultRaiseBet": ["Aposta aumentada!", "Stake raised!", "¡Apuesta subida!", "Posta alzata!", "Mise augmentée !", "Einsatz erhöht!"],
    "resultRaiseBetValue": ["A partida agora vale {0} moedas.", "The match is now worth {0} coins.", "La partida ahora vale {0} monedas.", "La partita ora vale {0} monete.", "La partie vaut maintenant {0} pièces.", "Die Partie ist jetzt {0} Münzen wert."],
    "resultRefuseBet": ["A aposta continua em {0}.", "The stake stays at {0}.", "La apuesta sigue en {0}.", "La posta resta {0}.", "La mise reste à {0}.", "Der Einsatz bleibt bei {0}."],

    # table looks
    "openStoreBtn": ["LOJA", "STORE", "TIENDA", "NEGOZIO", "BOUTIQUE", "SHOP"],
    "pieceUpper": ["PEÇAS", "TILES", "FICHAS", "TESSERE", "DOMINOS", "STEINE"],
    "cardsUpper": ["CARTAS", "CARDS", "CARTAS", "CARTE", "CARTES", "KARTEN"],
    "tables": ["MESAS", "TABLES", "MESAS", "TAVOLI", "TABLES", "TISCHE"],
    "cardback": ["verso", "back", "reverso", "dorso", "dos", "Rückseite"],
    "classicoTable": ["Clássica", "Classic", "Clásica", "Classico", "Classique", "Klassisch"],
    "cassinoTable": ["Cassino", "Casino", "Casino", "Casinò", "Casino", "Casino"],
    "funTable": ["Divertida", "Fun", "Divertida", "Divertente", "Fun", "Bunt"],
    "halloweenTable": ["Halloween", "Halloween", "Halloween", "Halloween", "Halloween", "Halloween"],
    "christmas1Table": ["Natal", "Christmas", "Navidad", "Natale", "Noël", "Weihnachten"],
    "christmas2Table": ["Natal verde", "Green Christmas", "Navidad verde", "Natale verde", "Noël vert", "Grüne Weihnacht"],
    "carnaval2026Table": ["Carnaval", "Carnival", "Carnaval", "Carnevale", "Carnaval", "Karneval"],
    "green": ["verde", "green", "verde", "verde", "verte", "grün"],
    "blue": ["azul", "blue", "azul", "blu", "bleue", "blau"],
    "red": ["vermelha", "red", "roja", "rosso", "rouge", "rot"],
    "black": ["preta", "black", "negra", "nero", "noire", "schwarz"],
    "getThisItemNoColor": ["Leve este item por {0} moedas.", "Get this item for {0} coins.", "Llévate este artículo por {0} monedas.", "Prendi questo oggetto per {0} monete.", "Obtenez cet objet pour {0} pièces.", "Hol dir diesen Artikel für {0} Münzen."],
    "itemAvailableOnlyForVip": ["Este item não está à venda hoje; com o passe você usa todos.", "This item is not on sale today; with the pass you use them all.", "Este artículo no está a la venta hoy; con el pase los usas todos.", "Questo oggetto non è in vendita oggi; con il pass li usi tutti.", "Cet objet n'est pas en vente aujourd'hui ; avec le pass vous les utilisez tous.", "Dieser Artikel ist heute nicht im Angebot; mit dem Pass nutzt du alle."],
    "youDontHaveMoneyToBuyItem": ["Você não tem moedas suficientes para este item.", "You don't have enough coins for this item.", "No tienes monedas suficientes para este artículo.", "Non hai abbastanza monete per questo oggetto.", "Vous n'avez pas assez de pièces pour cet objet.", "Du hast nicht genug Münzen für diesen Artikel."],
    "youDontHaveMoneyToBuyItem2": ["Depois da aposta da mesa, suas moedas não bastam para este item.", "After the table's stake, your coins are not enough for this item.", "Tras la apuesta de la mesa, tus monedas no bastan para este artículo.", "Dopo la posta del tavolo, le tue monete non bastano per questo oggetto.", "Après la mise de la table, vos pièces ne suffisent pas pour cet objet.", "Nach dem Tischeinsatz reichen deine Münzen nicht für diesen Artikel."],
    "youCantBuy": ["Não é possível comprar durante a votação da aposta.", "You can't buy during the stake vote.", "No puedes comprar durante la votación de la apuesta.", "Non puoi comprare durante il voto sulla posta.", "Impossible d'acheter pendant le vote de la mise.", "Während der Einsatzabstimmung kannst du nichts kaufen."],
    "traditional": ["Tradicional", "Traditional", "Tradicional", "Tradizionale", "Traditionnel", "Klassisch"],
    "dominoeskids": ["Infantil", "Kids", "Infantil", "Bambini", "Enfants", "Kinder"],
    "dominoesblack": ["Preto", "Black", "Negro", "Nero", "Noir", "Schwarz"],
    "dominoeswood": ["Madeira", "Wood", "Madera", "Legno", "Bois", "Holz"],
    "dominoeschocolate": ["Chocolate", "Chocolate", "Chocolate", "Cioccolato", "Chocolat", "Schokolade"],
    "dominoescarnaval2026": ["Carnaval", "Carnival", "Carnaval", "Carnevale", "Carnaval", "Karneval"],

    # training set-up
    "vipPrize": ["passe +{0}", "pass +{0}", "pase +{0}", "pass +{0}", "pass +{0}", "Pass +{0}"],

}


def main():
    root = pathlib.Path(__file__).resolve().parents[2] / "res" / "bundles"
    for i, loc in enumerate(LOCALES):
        path = root / f"messages_{loc}.properties"
        text = path.read_text(encoding="utf-8")
        at = text.find(MARK)
        if at >= 0:
            text = text[:at]
        if not text.endswith("\n"):
            text += "\n"
        lines = [MARK] + [f"{k}={v[i]}" for k, v in KEYS.items()]
        path.write_text(text + "\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
