# The month-by-month income statement of the no-tax edition, every button pressed in order, on one
# journal that holds the worked examples side by side, each on lines of its own:
# - sales of 5,000 on January 10, a return of 1,234 in February, 10,000 on July 31, 5,000 on October
#   15; purchases of 1,000 and a closing stock of 300 in November (line 6 700, line 7 -700);
# - 840: a debit of 10,000 and a credit of 3,000 in March (7,000); 1070: 200,000 on January 15,
#   80,000 on July 10, 1,000 on May 10, 200,000 on October 25; 1030: credits of 30,000 (March),
#   1,000 (May), 5,000 (August), 5,000 (October) and a debit of 2,000 in November; 940: 10,000 in
#   February, 20,000 on July 15; 1080: a debit of 1,000 and a credit of 300 in December (700);
#   990: 3,000 on December 31 and 999 dated 1232 (no month); 870: 8,000 on September 15;
# - 810 on the month limits: 131 January, 229 February, 331 March, 401 April, 431 May, 630 June,
#   631 July, 931 October;
# - an entry on 850 on both sides (no change), a credit to "0700" (no line), a row without a date
#   and with a non-numeric amount on accounts of no line (harmless), and four fractional debits to
#   860 in July: 0.5 and 0.5 give 0, 1.5 and 1.5 give 4.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command3
click Form8.Command1
click Form8.Command6
click Form8.Command4
click Form8.Command7
show Form8.MSFlexGrid1
click Form8.Command2
click Form17.Command1
click Form17.Command3
click Form17.Command5
click Form17.Command9
show Form17.MSFlexGrid1
show messages
echo -- pressing a button again writes the same texts
click Form17.Command1
show Form17.MSFlexGrid1(1)
show Form17.MSFlexGrid1(7)
show messages
